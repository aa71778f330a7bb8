#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The password outlives the window: after a press and a close it still pastes,
# with its secret mark, from a keeper process, until another program copies;
# then nothing of ours runs. Pastes made again and again while the window
# closes all get the password: the window serves until the keeper has taken
# over, and a keeper that never does keeps it no longer than a moment. A window closed without a press, or after another
# program copied, leaves nothing running, nor does a keeper that nothing asks
# for on a Wayland desktop whose compositor offers it no data-control.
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
# takes over; a keeper that does ends it sooner. Closes are compared with one
# another, never with a fixed time: starting the close helper and the keeper
# and ending the program took over a second more at a load of 10 on two cores.
taken_over_ms=2000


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
taken_over_closed_ms=$E2E_CLOSED_MS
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

# A Wayland desktop where the keeper reaches no data-control (here a
# compositor that answers and offers nothing) and which does not carry the X
# clipboard over (nothing asks the keeper for it): it ends by itself.
"$(dirname "$0")/nullcompositor.py" "$E2E_TMP/compositor" &
compositor_pid=$!
e2e_wait_for test -e "$E2E_TMP/compositor.ready" || e2e_die "the compositor did not start"
WAYLAND_DISPLAY=$E2E_TMP/compositor e2e_start_program "$program"
e2e_find_window
e2e_click "${button[@]}"
e2e_wait_clipboard_change "copied after the press" >/dev/null \
    || e2e_die "the press put nothing on the clipboard"
e2e_close_window "$closewindow"
e2e_check "on such a desktop the password is handed over" one_keeper
e2e_check "and the keeper ends when nothing asks for it" e2e_wait_for no_keeper
e2e_end "$compositor_pid"

# Keepers that never take over (one that sleeps, its process id kept) or
# fail at once. The window's own clock is stopped where what is checked must
# not depend on its bound firing in time on a loaded machine.
real_keeper=$E2E_TMP/real-keeper
mv "$keeper" "$real_keeper"
sleeper_pid=$E2E_TMP/sleeper.pid
broken_keeper() { printf '#!/bin/sh\n%s\n' "$1" >"$keeper"; chmod 0755 "$keeper"; }
window_shown() { xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" >/dev/null 2>&1; }
program_ended() { ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; }
# Starts the window (with the command given before the program, if any),
# presses and closes it; sets password, and closed_at to when the close began.
press_and_close()
{
    e2e_copy "copied before the press"
    e2e_start_program "$@" "$program"
    e2e_find_window
    e2e_click "${button[@]}"
    password=$(e2e_wait_clipboard_change "copied before the press") \
        || e2e_die "the press put nothing on the clipboard"
    closed_at=$EPOCHREALTIME
    "$closewindow" "$E2E_WINDOW"
}
# Ended but not yet reaped (the window never waits for it) is not running.
sleeper_runs() { [[ -s $sleeper_pid && $(ps -o stat= -p "$(<"$sleeper_pid")") == [^Z]* ]]; }
stop_sleeper() { if sleeper_runs; then kill "$(<"$sleeper_pid")"; fi; rm -f "$sleeper_pid"; }
e2e_frozen_clock

broken_keeper "echo \$\$ >'$sleeper_pid'; exec sleep 29.75"
# Its bound never fires: the hidden window serves until another program copies.
press_and_close "${frozen[@]}"
e2e_check "a keeper that never takes over: the window is off the screen at once" \
    e2e_wait_for eval '! window_shown'
e2e_check "and still serves the password" e2e_clipboard_is "$password"
e2e_copy "copied by another program"
e2e_check "another program's copy ends it" e2e_wait_for program_ended
e2e_stop_program
stop_sleeper
# On the real clock it ends by its bound, long before that keeper would.
press_and_close
wait "$E2E_PROGRAM_PID" || true
end=$EPOCHREALTIME
E2E_PROGRAM_PID=
closed_ms=$(((${end/./} - ${closed_at/./}) / 1000))
e2e_log "the window ended $closed_ms ms after the close"
e2e_check "and ends by its bound, while that keeper still runs" sleeper_runs
stop_sleeper

# Ending it at once: with its clock stopped, only the keeper's failure can.
broken_keeper "exit 1"
press_and_close "${frozen[@]}"
e2e_check "a keeper that fails at once lets the window end at once" e2e_wait_for program_ended
e2e_stop_program
mv "$real_keeper" "$keeper"
# Closes compared, as a fixed time would not hold on a loaded machine: the
# one the keeper took over ended well before the bound would have ended it.
e2e_check "closing gives the shell back as soon as the keeper has taken over" \
    test "$taken_over_closed_ms" -lt $((closed_ms - taken_over_ms / 2))

e2e_finish
