#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The harness never hands a test a display that another job holds: not one
# whose server only another root's /tmp shows (its abstract socket is all
# this root sees), not one with a socket or lock file left behind, and it
# still starts a server while such numbers stand in its way.
# Usage: displays_e2e.sh
set -euo pipefail
source "$(dirname "$0")/harness.sh"

holder= made=()
stand_aside()
{
    [[ -z $holder ]] || e2e_end "$holder"
    ((${#made[@]} == 0)) || rm -f "${made[@]}"
    holder= made=()
}
trap 'e2e_exit_report; stand_aside; e2e_cleanup' EXIT

# Each stand-in goes on a number free when looked at; one another test takes
# in the meantime makes the stand-in fail, and the next number is tried.
taken=()
stand_in() # WHAT N
{
    case $1 in
        # Another root's server: an abstract socket, and no file in this /tmp.
        abstract)
            python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
s.listen()
print("bound", flush=True)
time.sleep(600)
' "$2" >"$E2E_TMP/abstract" 2>&1 &
            holder=$!
            e2e_wait_for grep -q . "$E2E_TMP/abstract" && grep -q bound "$E2E_TMP/abstract" \
                || { e2e_end "$holder"; holder=; return 1; }
            ;;
        # Files a server left behind: its socket, and its lock naming no process.
        socket)
            mkdir -p /tmp/.X11-unix
            python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
                "/tmp/.X11-unix/X$2" 2>/dev/null || return 1
            made+=("/tmp/.X11-unix/X$2")
            ;;
        lock)
            (set -o noclobber && echo 999999 >"/tmp/.X$2-lock") 2>/dev/null || return 1
            made+=("/tmp/.X$2-lock")
            ;;
    esac
}
n=$((100 + RANDOM % 900))
for what in abstract socket lock; do
    for ((tries = 0; tries < 900; tries++, n = 100 + (n - 99) % 900)); do
        e2e_free_display "$n" && stand_in "$what" "$n" && break
    done
    ((tries < 900)) || e2e_die "no free display for the $what stand-in"
    taken+=("$n")
    n=$((100 + (n - 99) % 900))
done

held() { ! e2e_free_display "$1"; }
e2e_check "a display held only by another root's server is not free" held "${taken[0]}"
e2e_check "a display with a socket file left behind is not free" held "${taken[1]}"
e2e_check "a display with a lock file left behind is not free" held "${taken[2]}"
e2e_start_xvfb
e2e_check "the test's display is none of them" \
    bash -c '[[ " ${*:2} " != *" ${1#:} "* ]]' _ "$DISPLAY" "${taken[@]}"
e2e_check "its X server answers" xdpyinfo -display "$DISPLAY" >/dev/null
stand_aside
e2e_finish
