#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The password outlives the window: after a press and a close it still pastes,
# with its secret mark, from a keeper process, until another program copies;
# then nothing of ours runs. Pastes made again and again while the window
# closes all get the password: the window serves until the keeper has taken
# over, and a keeper that never does keeps it no longer than a moment. A window closed without a press, or after another
# program copied, leaves nothing running, nor does a keeper that nothing asks
# for on a Wayland desktop.
# Usage: handover_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_keeper_test_arguments handover_e2e.sh "$@"
e2e_longest_keys

keepers() { e2e_keepers "$keeper"; }
no_keeper() { e2e_no_keeper "$keeper"; }
one_keeper() { e2e_one_keeper "$keeper"; }
# Its own session, away from the terminal's.
own_session() { [[ $(ps -o sid= -p "$1" | tr -d ' ') == "$1" ]]; }
unreadable() { ! cat "$1" >/dev/null 2>&1; }

e2e_start_xvfb

# The window serves for at most this long after the close when no keeper
# takes over; a keeper that does ends it sooner.
taken_over_ms=2000
# What starting the keeper and ending the window may add to that; sanitized
# builds run E2E_SLOWDOWN times slower.
ending_ms=$((1000 * ${E2E_SLOWDOWN:-1}))


# Closes the window while another program pastes again and again: every paste,
# before, during and after the hand-over to the keeper, gets the password.
close_while_pasting()
{
    e2e_start_pasting "$password" xclip -o -selection clipboard
    e2e_wait_pastes 1 || e2e_die "no paste ended"
    local before
    before=$(e2e_pastes)
    e2e_close_window "$closewindow"
    e2e_log "$(($(e2e_pastes) - before)) pastes ended while the window closed, in $E2E_CLOSED_MS ms"
    e2e_wait_for one_keeper || true
    e2e_wait_pastes 3 || true
    e2e_stop_pasting "$1"
}

# Press, close: the password still pastes, then another copy ends the keeper.
e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
password=$(e2e_wait_clipboard_change "") || e2e_die "the press put nothing on the clipboard"
close_while_pasting "every paste while the window closed got the password"
e2e_check "closing gives the shell back as soon as the keeper has taken over" \
    test "$E2E_CLOSED_MS" -lt $((taken_over_ms + ending_ms))
e2e_check "the password still pastes after the window closed" e2e_wait_for e2e_clipboard_is "$password"
targets=$(e2e_clipboard_targets) || targets=
e2e_check "it is still plain text" e2e_plain_text "$targets"
e2e_check "it is still marked as a secret" e2e_marked_secret "$targets"
e2e_check "one keeper serves it" one_keeper
pid=$(keepers | head -n1)
if [[ -n $pid ]]; then
    e2e_check "the keeper left the window's session" own_session "$pid"
    e2e_check "the password is not on the keeper's command line" e2e_not_in "/proc/$pid/cmdline" "$password"
    e2e_check "the keeper serves fenced" e2e_fenced "$pid"
    # Root reads the keeper's environment; another user cannot at all, the
    # keeper being not dumpable.
    if ((EUID == 0)); then
        e2e_check "the password is not in the keeper's environment" e2e_not_in "/proc/$pid/environ" "$password"
        e2e_check "the keeper maps no toolkit, font, GLib, OpenGL or D-Bus library" \
            e2e_maps_lean "$pid"
    else
        e2e_check "the keeper's environment is out of this user's reach" unreadable "/proc/$pid/environ"
    fi
fi
e2e_copy "copied by another program"
e2e_check "another copy ends the keeper" e2e_wait_for no_keeper
e2e_check "the other program's text pastes" e2e_clipboard_is "copied by another program"

# The edition's longest password, set up from the keyboard, pastes whole after
# the close.
e2e_start_program "$program"
e2e_find_window
e2e_key "${longest_keys[@]}"
password=$(e2e_wait_clipboard_change "copied by another program") \
    || e2e_die "the keys for the longest password put nothing on the clipboard"
e2e_check "the longest password has $longest characters" e2e_has_length "$password" "$longest"
close_while_pasting "every paste of the longest password while the window closed got it whole"
e2e_check "the longest password pastes whole after the window closed" \
    e2e_wait_for e2e_clipboard_is "$password"
e2e_copy "copied by another program"
e2e_check "another copy ends its keeper" e2e_wait_for no_keeper

# Closed without a press: nothing is handed over.
e2e_start_program "$program"
e2e_find_window
e2e_close_window "$closewindow"
e2e_check "a window closed without a press leaves nothing running" no_keeper
e2e_check "and leaves the clipboard alone" e2e_clipboard_is "copied by another program"

# Pressed, but another program copied before the close: nothing is handed over.
e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
e2e_wait_clipboard_change "copied by another program" >/dev/null \
    || e2e_die "the press put nothing on the clipboard"
e2e_copy "copied after the press"
e2e_close_window "$closewindow"
e2e_check "a password already replaced leaves nothing running" no_keeper
e2e_check "and the other program's text stays" e2e_clipboard_is "copied after the press"

# A Wayland desktop where the keeper reaches no data-control (here no
# compositor answers at WAYLAND_DISPLAY) and which does not carry the X
# clipboard over (nothing asks the keeper for it): it ends by itself.
WAYLAND_DISPLAY=$E2E_TMP/no-compositor e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
e2e_wait_clipboard_change "copied after the press" >/dev/null \
    || e2e_die "the press put nothing on the clipboard"
e2e_close_window "$closewindow"
e2e_check "on such a desktop the password is handed over" one_keeper
e2e_check "and the keeper ends when nothing asks for it" e2e_wait_for no_keeper

# A keeper that never takes over keeps the hidden window no longer than the
# bound, and the window serves the password until then; one that fails at
# once lets the window end at once.
real_keeper=$E2E_TMP/real-keeper
mv "$keeper" "$real_keeper"
window_shown() { xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" >/dev/null 2>&1; }
for broken in "exec sleep 29.75" "exit 1"; do
    printf '#!/bin/sh\n%s\n' "$broken" >"$keeper"
    chmod 0755 "$keeper"
    e2e_copy "copied before the press"
    e2e_start_program "$program"
    e2e_find_window
    e2e_click "${button[@]}"
    password=$(e2e_wait_clipboard_change "copied before the press") \
        || e2e_die "the press put nothing on the clipboard"
    if [[ $broken == exec* ]]; then
        start=$EPOCHREALTIME
        "$closewindow" "$E2E_WINDOW"
        sleep 0.5
        e2e_check "a keeper that never takes over: the window is off the screen at once" \
            e2e_wait_for eval '! window_shown'
        e2e_check "and still serves the password" e2e_clipboard_is "$password"
        wait "$E2E_PROGRAM_PID" || true
        E2E_PROGRAM_PID=
        end=$EPOCHREALTIME
        closed_ms=$(((${end/./} - ${start/./}) / 1000))
        e2e_log "the window ended $closed_ms ms after the close"
        e2e_check "and ends by the bound" test "$closed_ms" -lt $((taken_over_ms + ending_ms))
    else
        e2e_close_window "$closewindow"
        e2e_check "a keeper that fails at once lets the window end at once" \
            test "$E2E_CLOSED_MS" -lt $((closed_ms - taken_over_ms / 2))
    fi
done
pkill -xf "sleep 29.75" 2>/dev/null || true
mv "$real_keeper" "$keeper"

e2e_finish
