#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A stopped clock changes nothing: with the time of day frozen by libfaketime
# (wall clock and monotonic clock alike), every press still gives a
# full-length password, and no two presses give the same one.
# Usage: frozenclock_e2e.sh PROGRAM BUTTON-X BUTTON-Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"

program=${1:?usage: frozenclock_e2e.sh PROGRAM BUTTON-X BUTTON-Y}
button=("${2:?}" "${3:?}")
presses=5

# Only the program under test runs on the frozen clock: Xvfb, xdotool and
# xclip keep the real one, so the harness's own waiting still works.
e2e_frozen_clock

# The same environment really stops the clock: a second later it still
# reads the frozen instant, to the nanosecond.
first=$("${frozen[@]}" date +%Y-%m-%dT%H:%M:%S.%N)
sleep 1.1
second=$("${frozen[@]}" date +%Y-%m-%dT%H:%M:%S.%N)
e2e_check "the frozen environment shows the frozen time" test "$first" == 2001-02-03T04:05:06.000000000
e2e_check "and the time does not move" test "$first" == "$second"

# The dynamic loader tells which libraries it loaded into the program
# (LD_DEBUG), for any user; /proc/PID/maps of a process that is not dumpable
# only root may read.
preloaded() { grep -qs '/libfaketimeMT\.so' "$E2E_TMP/loader.$1"; }

e2e_start_xvfb
e2e_start_program "${frozen[@]}" LD_DEBUG=libs LD_DEBUG_OUTPUT="$E2E_TMP/loader" "$program"
e2e_find_window
e2e_check "the program runs with libfaketime loaded" preloaded "$E2E_PROGRAM_PID"

# Passwords stay in variables and are compared here, never printed.
declare -A seen=()
password=
for ((press = 1; press <= presses; press++)); do
    e2e_click "${button[@]}"
    password=$(e2e_wait_clipboard_change "$password") \
        || e2e_die "press $press put no new password on the clipboard"
    e2e_check "press $press gives 8 characters" e2e_has_length "$password" 8
    seen[$password]=1
done
# One repeat among five draws of 8 from 35 characters: odds below 1 in 10^11.
e2e_check "all $presses passwords differ" test "${#seen[@]}" -eq "$presses"

e2e_finish
