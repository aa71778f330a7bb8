#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's press: over AT-SPI, pressing the button through its
# accessible action gives a new password each time and sends the focus on no
# detour, wherever it was (on the button, or in the box the window starts
# in). Runs on its own session bus with its own accessibility bus.
# Usage: screenreader_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/harness.sh"

program=${1:?usage: screenreader_e2e.sh PROGRAM}
presses=3

e2e_start_xvfb
e2e_start_session_bus
e2e_start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$program"
e2e_find_window "Quorvel!"

report=$("$(dirname "$0")/screenreader.py" "$(basename "$program")" "$presses") \
    || e2e_die "the screen reader could not press the button"
e2e_log "$report"
for ((press = 1; press <= presses; press++)); do
    line=$(grep "^press $press:" <<<"$report") || line=
    e2e_check "press $press keeps the focus where it was" grep -q 'kept True' <<<"$line"
    e2e_check "press $press sends the focus to no other control" grep -q 'gained by none$' <<<"$line"
done
password=$(e2e_clipboard) || password=
e2e_check "the presses put a password on the clipboard" test -n "$password"

e2e_finish
