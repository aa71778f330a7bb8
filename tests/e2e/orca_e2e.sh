#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the window driven by keyboard under Orca, a real
# screen reader, with its speech turned off and recorded (orcatour.py checks
# what it says). Runs on its own X server with openbox (without a window
# manager Orca says nothing), its own session bus and accessibility bus, and
# a fresh Orca settings folder, which asks no first-run questions. The
# session's language comes from the environment (LANGUAGE=sv: a Swedish one).
# Usage: orca_e2e.sh PROGRAM
set -euo pipefail
if [[ -z ${E2E_OWN_SESSION_BUS-} ]]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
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
# Orca and the window keep nothing of the user's: their own home, settings
# and GSettings in memory.
export HOME=$E2E_TMP/home XDG_CONFIG_HOME=$E2E_TMP/home/.config XDG_DATA_HOME=$E2E_TMP/home/.local/share \
    XDG_CACHE_HOME=$E2E_TMP/home/.cache GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$E2E_TMP/orca"
cp "$(dirname "$0")/orca-customizations.py" "$E2E_TMP/orca/"
# Without a locale, gettext (Orca's and ATK's) ignores LANGUAGE.
[[ ${LANG-C} == C || ${LANG-C} == POSIX ]] && export LANG=C.UTF-8

e2e_start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!

# Orca starts no second instance beside one of the same user's: the Orca
# tests of every build tree on this machine take turns, and skip beside a
# desktop's own Orca (orcatour.py looks once it holds the turn).
status=0
flock -w 150 -E 75 "${TMPDIR:-/tmp}/quorvel-orca-$(id -u).lock" \
    "$(dirname "$0")/orcatour.py" "$E2E_TMP/orca" "$program" || status=$?
((status != 75)) || e2e_log "FAILED: another build's Orca test kept its turn for 150 s"

e2e_end "$launcher"
e2e_end "$window_manager"
if ((status == 77)); then
    e2e_cleanup
    trap - EXIT
    exit 77
fi
((status == 0)) || E2E_FAILURES=$((E2E_FAILURES + 1))
e2e_finish
