# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end harness for the window programs: source it from a bash test
# script, which then drives a real program on its own X server.
#
#   e2e_start_xvfb            starts Xvfb on a free display (chosen by Xvfb
#                             itself through -displayfd) and exports DISPLAY
#   e2e_stop_xvfb             stops it
#   e2e_start_program PATH [ARGS...]
#                             starts the program on that display; its process
#                             id is in E2E_PROGRAM_PID
#   e2e_find_window [TITLE]   waits for the program's visible window (by its
#                             process id; with TITLE, the one with that name),
#                             focuses it and sets E2E_WINDOW
#   e2e_click X Y             left click at X, Y relative to E2E_WINDOW
#   e2e_type TEXT             types TEXT with xdotool into the focused control
#   e2e_key KEY...            presses keys or chords with xdotool ("ctrl+a")
#   e2e_clipboard             prints the clipboard's text, read by xclip from
#                             another process; fails when it holds none
#   e2e_clipboard_targets     prints the clipboard's TARGETS, one a line
#   e2e_wait_clipboard_change OLD
#                             waits until the clipboard's text differs from
#                             OLD, then prints it
#   e2e_stop_program          stops the program
#   e2e_check DESCRIPTION COMMAND...
#                             runs COMMAND; on failure prints DESCRIPTION only
#                             (never the values compared) and counts a failure
#   e2e_finish                stops everything, reports, exits 1 on failures
#
# Everything started here is also stopped by an EXIT trap, so a failing test
# leaves no X server or program behind. Clipboard texts stay in variables:
# they may be passwords and are never printed.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_XVFB_PID=
E2E_PROGRAM_PID=
E2E_WINDOW=
E2E_FAILURES=0
E2E_TMP=$(mktemp -d)

e2e_log() { printf 'e2e: %s\n' "$*" >&2; }

e2e_die()
{
    e2e_log "FATAL: $*"
    exit 1
}

e2e_cleanup()
{
    e2e_stop_program
    e2e_stop_xvfb
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Polls COMMAND every 50 ms until it succeeds or E2E_TIMEOUT seconds pass.
e2e_wait_for()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

e2e_start_xvfb()
{
    local fd_file="$E2E_TMP/display"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fd_file" 2>"$E2E_TMP/xvfb.log" &
    E2E_XVFB_PID=$!
    # Xvfb writes the display number followed by a newline once it accepts clients.
    e2e_wait_for grep -q '^[0-9][0-9]*$' "$fd_file" || e2e_die "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fd_file")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

e2e_stop_xvfb()
{
    if [[ -n $E2E_XVFB_PID ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=
    fi
}

e2e_start_program()
{
    [[ -x $1 ]] || e2e_die "no program at $1"
    "$@" >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
    E2E_PROGRAM_PID=$!
}

e2e_stop_program()
{
    if [[ -n $E2E_PROGRAM_PID ]]; then
        kill "$E2E_PROGRAM_PID" 2>/dev/null || true
        wait "$E2E_PROGRAM_PID" 2>/dev/null || true
        E2E_PROGRAM_PID=
    fi
}

_e2e_window_of_program()
{
    local id
    for id in $(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
        if [[ -z ${1-} || $(xdotool getwindowname "$id") == "$1" ]]; then
            E2E_WINDOW=$id
            return 0
        fi
    done
    return 1
}

e2e_find_window()
{
    e2e_wait_for _e2e_window_of_program "${1-}" || e2e_die "no window from the program"
    # There is no window manager to give the focus, so take it.
    xdotool windowfocus --sync "$E2E_WINDOW"
}

e2e_click()
{
    xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1
}

e2e_type()
{
    xdotool type --delay 30 -- "$1"
}

e2e_key()
{
    xdotool key --delay 30 -- "$@"
}

e2e_clipboard()
{
    xclip -o -selection clipboard 2>/dev/null
}

e2e_clipboard_targets()
{
    xclip -o -selection clipboard -t TARGETS 2>/dev/null
}

_e2e_clipboard_differs()
{
    local now
    now=$(e2e_clipboard) || return 1
    [[ $now != "$1" ]] || return 1
    printf '%s' "$now"
}

e2e_wait_clipboard_change()
{
    local now
    now=$(e2e_wait_for _e2e_clipboard_differs "$1") || return 1
    printf '%s' "$now"
}

e2e_check()
{
    local description=$1
    shift
    if "$@"; then
        e2e_log "ok: $description"
    else
        e2e_log "FAILED: $description"
        E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
}

e2e_finish()
{
    e2e_cleanup
    trap - EXIT
    if ((E2E_FAILURES > 0)); then
        e2e_log "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    e2e_log "all checks passed"
    exit 0
}
