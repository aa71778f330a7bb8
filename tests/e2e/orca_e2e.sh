#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the window driven by keyboard under Orca, a real
# screen reader, whose speech server orcatour.py stands in for, recording and
# checking what Orca says. Runs on its own X server with openbox (without a
# window manager Orca says nothing), its own session bus and accessibility
# bus, and a fresh Orca settings folder, which asks no first-run questions.
# The session's language comes from the environment (LANGUAGE=sv: Swedish).
# Usage: orca_e2e.sh PROGRAM
set -euo pipefail
# Orca will not start while any other Orca of the same user runs, whatever
# its session: Orca 43, 48 and 51 look with `pgrep -u UID -x orca`. In a PID namespace
# of its own (an unprivileged user's through a user namespace that maps it to
# itself) this test's Orca sees only this test's processes, so the Orca tests
# run side by side, and beside a desktop's own Orca.
if [[ -z ${E2E_OWN_PIDS-} ]]; then
    own_pids=(unshare --pid --fork --mount-proc --kill-child)
    ((EUID == 0)) || own_pids=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
    if "${own_pids[@]}" true 2>/dev/null; then
        E2E_OWN_PIDS=1 exec "${own_pids[@]}" "$0" "$@"
    fi
    # Where namespaces are refused, the Orca tests of every build tree on
    # this machine take turns.
    E2E_OWN_PIDS=0
fi
source "$(dirname "$0")/harness.sh"

program=${1:?usage: orca_e2e.sh PROGRAM}

# make deps installs Orca; skip only where this release offers none.
if ! command -v orca >/dev/null; then
    if apt-cache policy orca 2>/dev/null | grep -q 'Candidate: [^(]'; then
        e2e_die "Orca is not installed: run make deps"
    fi
    echo "skipped: this system offers no Orca package"
    exit 77
fi
# GSettings in memory: Orca and the window keep nothing.
export GSETTINGS_BACKEND=memory
mkdir -p "$E2E_TMP/orca"
# Without a locale, gettext (Orca's and ATK's) ignores LANGUAGE.
[[ ${LANG-C} == C || ${LANG-C} == POSIX ]] && export LANG=C.UTF-8

e2e_start_xvfb
e2e_start_session_bus
e2e_start_accessibility_bus
# New windows get no focus: the tour brings the window to the front itself,
# once the program is on the accessibility bus (orcatour.py).
cat >"$E2E_TMP/openbox.xml" <<EOF
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><focus><focusNew>no</focusNew></focus></openbox_config>
EOF
openbox --sm-disable --config-file "$E2E_TMP/openbox.xml" >/dev/null 2>&1 &
window_manager=$!

tour=("$(dirname "$0")/orcatour.py" "$E2E_TMP/orca" "$program")
status=0
if ((E2E_OWN_PIDS)); then
    "${tour[@]}" || status=$?
else
    # orcatour.py skips beside a desktop's own Orca, once it holds the turn.
    flock -w 150 -E 75 "${TMPDIR:-/tmp}/quorvel-orca-$(id -u).lock" "${tour[@]}" || status=$?
    ((status != 75)) || e2e_log "FAILED: another build's Orca test kept its turn for 150 s"
fi

e2e_end "$window_manager"
if ((status == 77)); then
    e2e_cleanup
    trap - EXIT
    exit 77
fi
((status == 0)) || E2E_FAILURES=$((E2E_FAILURES + 1))
e2e_finish
