#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by an unprivileged user, neither the window nor the keeper that serves
# its password after the close lets another process of that user read its
# /proc/PID/environ (the kernel refuses it, with /proc/PID/mem and ptrace, to a
# process that is not dumpable), and neither may leave a core dump. A plain
# process of the same user shows that the reading works where it is allowed.
# Switching users needs root; the test is skipped without it.
# Usage: nondumpable_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_keeper_test_arguments nondumpable_e2e.sh "$@"

if ((EUID != 0)); then
    e2e_log "skipped: switching to an unprivileged user needs root"
    exit 77
fi
as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)

home=$E2E_TMP/user-home runtime=$E2E_TMP/user-runtime
mkdir -m 0700 "$home" "$runtime"
chown nobody:nogroup "$home" "$runtime"
user_env=(env HOME="$home" XDG_RUNTIME_DIR="$runtime")

readable_by_user() { "${as_user[@]}" cat "/proc/$1/environ" >/dev/null 2>&1; }
unreadable_by_user() { ! readable_by_user "$1"; }
core_limit() { awk '/^Max core file size/ { print $5, $6 }' "/proc/$1/limits"; }
no_core() { [[ $(core_limit "$1") == "0 0" ]]; }
keeper_pid() { e2e_keepers "$keeper"; }
keeper_runs() { [[ -n $(keeper_pid) ]]; }
no_keeper() { ! keeper_runs; }

# What another process of the user sees: the files in /proc/PID belong to
# root only when the process is not dumpable.
measure()
{
    local readable=no
    readable_by_user "$2" && readable=yes
    e2e_log "$1: /proc/PID/environ owner uid $(stat -c %u "/proc/$2/environ"), core limit" \
        "(soft hard) $(core_limit "$2"), environ read by another process of the user: $readable"
}

e2e_start_xvfb

"${as_user[@]}" sleep 30 &
plain=$!
e2e_check "another process of the user reads a plain process's environment" \
    e2e_wait_for readable_by_user "$plain"
kill "$plain"
wait "$plain" || true

e2e_start_program "${as_user[@]}" "${user_env[@]}" "$program"
e2e_find_window
measure window "$E2E_PROGRAM_PID"
e2e_check "the window's environment is out of the user's other processes' reach" \
    unreadable_by_user "$E2E_PROGRAM_PID"
e2e_check "the window leaves no core dump" no_core "$E2E_PROGRAM_PID"

e2e_click "${button[@]}"
password=$(e2e_wait_clipboard_change "") || e2e_die "the press put nothing on the clipboard"
e2e_close_window "$closewindow"
e2e_check "the keeper serves the password" e2e_wait_for e2e_clipboard_is "$password"
e2e_wait_for keeper_runs || e2e_die "no keeper after the close"
pid=$(keeper_pid)
measure keeper "$pid"
e2e_check "the keeper's environment is out of the user's other processes' reach" \
    unreadable_by_user "$pid"
e2e_check "the keeper leaves no core dump" no_core "$pid"

e2e_copy "copied by another program"
e2e_check "another copy ends the keeper" e2e_wait_for no_keeper

e2e_finish
