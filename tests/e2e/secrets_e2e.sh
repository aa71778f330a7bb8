#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Passwords go to the window and the clipboard only: a run of the program,
# and of the keeper that serves its last password after the window closes,
# prints none of them and creates no file in a fresh, empty HOME, TMPDIR or
# XDG_RUNTIME_DIR (the XDG folders point inside HOME, so a file there counts).
# Qt's logging is switched fully on, so anything Qt would report reaches the
# output streams checked here.
# Usage: secrets_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_keeper_test_arguments secrets_e2e.sh "$@"
presses=3

home=$E2E_TMP/fresh-home
tmp=$E2E_TMP/fresh-tmp
runtime=$E2E_TMP/fresh-runtime
mkdir "$home" "$tmp"
mkdir -m 0700 "$runtime"
fresh=(/usr/bin/env HOME="$home" TMPDIR="$tmp" XDG_RUNTIME_DIR="$runtime"
       XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
       XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state"
       QT_LOGGING_RULES="*.debug=true")

no_keeper() { e2e_no_keeper "$keeper"; }
# Names what it finds: file names hold no password.
empty_tree()
{
    local found
    found=$(find "$1" -mindepth 1 -printf '%P\n')
    [[ -z $found ]] || { e2e_log "found in ${1##*/}: $(tr '\n' ' ' <<<"$found")"; return 1; }
}

e2e_start_xvfb
e2e_start_program "${fresh[@]}" "$program"
e2e_find_window

passwords=()
password=
for ((press = 1; press <= presses; press++)); do
    e2e_click "${button[@]}"
    password=$(e2e_wait_clipboard_change "$password") \
        || e2e_die "press $press put no new password on the clipboard"
    passwords+=("$password")
done

e2e_close_window "$closewindow"
# The keeper now serves the last password; another copy ends it, so that
# whatever it would write is written before the folders are checked.
e2e_check "the keeper serves the last password" e2e_wait_for e2e_clipboard_is "$password"
e2e_copy "copied by another program"
e2e_check "another copy ends the keeper" e2e_wait_for no_keeper

e2e_check "Qt's logging reached stderr, so there was output to search" \
    test -s "$E2E_TMP/program.err"
for ((press = 1; press <= presses; press++)); do
    e2e_check "stdout holds no password of press $press" \
        e2e_not_in "$E2E_TMP/program.out" "${passwords[press - 1]}"
    e2e_check "stderr holds no password of press $press" \
        e2e_not_in "$E2E_TMP/program.err" "${passwords[press - 1]}"
done
e2e_check "HOME stays empty" empty_tree "$home"
e2e_check "TMPDIR stays empty" empty_tree "$tmp"
e2e_check "XDG_RUNTIME_DIR stays empty" empty_tree "$runtime"

e2e_finish
