#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The password outlives the window: after a press and a close it still pastes,
# with its secret mark, from a keeper process, until another program copies;
# then nothing of ours runs. A window closed without a press, or after another
# program copied, leaves nothing running.
# Usage: handover_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"

program=${1:?usage: handover_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y}
keeper=$(realpath "${2:?}")
closewindow=${3:?}
button=("${4:?}" "${5:?}")

# Keepers serving this X server, found by their executable (and DISPLAY, as
# other tests may run keepers of the same build on their own servers).
keepers()
{
    local dir pid
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [[ $(readlink "$dir/exe" 2>/dev/null) == "$keeper" ]] || continue
        tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}
no_keeper() { [[ -z $(keepers) ]]; }
one_keeper() { [[ $(keepers | wc -l) -eq 1 ]]; }
clipboard_is() { [[ $(e2e_clipboard) == "$1" ]]; }
marked_secret() { grep -qx 'x-kde-passwordManagerHint' <<<"$1"; }
plain_text() { grep -qx 'UTF8_STRING' <<<"$1"; }
# Its own session, away from the terminal's.
own_session() { [[ $(ps -o sid= -p "$1" | tr -d ' ') == "$1" ]]; }
not_in() { ! grep -qF -e "$2" "$1"; }

copy_other()
{
    # xclip stays behind serving the text until something else is copied;
    # it ends with the X server.
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    e2e_wait_for clipboard_is "$1"
}

# Closes the window as its close button would and waits for the program to
# end; closed_ms is how long that took.
close_window()
{
    local start=$EPOCHREALTIME end
    "$closewindow" "$E2E_WINDOW"
    wait "$E2E_PROGRAM_PID" || true
    end=$EPOCHREALTIME
    E2E_PROGRAM_PID=
    closed_ms=$(((${end/./} - ${start/./}) / 1000))
}

e2e_start_xvfb

# Press, close: the password still pastes, then another copy ends the keeper.
e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
password=$(e2e_wait_clipboard_change "") || e2e_die "the press put nothing on the clipboard"
close_window
e2e_log "the program ended $closed_ms ms after the close"
e2e_check "closing gives the shell back at once" test "$closed_ms" -lt 2000
e2e_check "the password still pastes after the window closed" e2e_wait_for clipboard_is "$password"
targets=$(e2e_clipboard_targets) || targets=
e2e_check "it is still plain text" plain_text "$targets"
e2e_check "it is still marked as a secret" marked_secret "$targets"
e2e_check "one keeper serves it" one_keeper
pid=$(keepers | head -n1)
if [[ -n $pid ]]; then
    e2e_check "the keeper left the window's session" own_session "$pid"
    e2e_check "the password is not on the keeper's command line" not_in "/proc/$pid/cmdline" "$password"
    e2e_check "the password is not in the keeper's environment" not_in "/proc/$pid/environ" "$password"
fi
copy_other "copied by another program"
e2e_check "another copy ends the keeper" e2e_wait_for no_keeper
e2e_check "the other program's text pastes" clipboard_is "copied by another program"

# Closed without a press: nothing is handed over.
e2e_start_program "$program"
e2e_find_window
close_window
e2e_check "a window closed without a press leaves nothing running" no_keeper
e2e_check "and leaves the clipboard alone" clipboard_is "copied by another program"

# Pressed, but another program copied before the close: nothing is handed over.
e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
e2e_wait_clipboard_change "copied by another program" >/dev/null \
    || e2e_die "the press put nothing on the clipboard"
copy_other "copied after the press"
close_window
e2e_check "a password already replaced leaves nothing running" no_keeper
e2e_check "and the other program's text stays" clipboard_is "copied after the press"

e2e_finish
