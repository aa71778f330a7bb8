#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a press of the first edition can lose its password to a clipboard
# manager that refills an empty clipboard: KDE's Klipper, with its "Prevent
# empty clipboard" on, runs beside the window with an earlier text in its
# history; the script presses the button PRESSES times and counts presses
# after which the clipboard does not hold a new password. The clipboard is
# compared in memory only; nothing it holds is printed.
# Usage: clipmanager_race.sh x11|kwin PROGRAM [PRESSES [KWINKEYS]]
#   x11:  Xvfb, Klipper on it, keys from xdotool, reads with xclip.
#   kwin: a headless KWin, Klipper as its Wayland client, keys through its
#         fake input (KWINKEYS, the e2e_kwinkeys helper), reads with wl-paste
#         (data-control).
# Needs plasma-workspace (Klipper) and, for kwin, qtwayland5 (Klipper is a
# Qt 5 program); neither is in the Makefile's lists, since no test uses them.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/harness.sh"

session=${1:?usage: clipmanager_race.sh x11|kwin PROGRAM [PRESSES [KWINKEYS]]}
program=${2:?}
presses=${3:-200}
kwinkeys=${4-}
command -v klipper >/dev/null || e2e_die "klipper is not installed (plasma-workspace)"
# How long a press's copy may take to arrive, and how long Klipper is given
# after it to answer an empty moment before the clipboard is judged.
arrive_s=5 settle_s=${SETTLE_S:-1}
earlier="an earlier copy in the manager's history"

pids=()
stop_all()
{
    local pid
    if [[ -n ${KEYS_PID-} ]]; then
        exec {KEYS[1]}>&-
        wait "$KEYS_PID" 2>/dev/null || true
    fi
    e2e_stop_program
    for pid in "${pids[@]}"; do e2e_end "$pid"; done
    pids=()
}
trap 'stop_all; e2e_cleanup' EXIT

# The harness's own HOME and runtime folder; Klipper's default, written out
# so the run does not hang on it.
printf '[General]\nPreventEmptyClipboard=true\n' >"$XDG_CONFIG_HOME/klipperrc"
e2e_start_session_bus

declare -A keycodes=([space]=57 [Tab]=15 [shift]=42)
case $session in
    x11)
        e2e_start_xvfb
        paste() { xclip -o -selection clipboard 2>/dev/null; }
        copy() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; }
        press() { xdotool key --delay 30 -- "$@"; }
        ;;
    kwin)
        [[ -x $kwinkeys ]] || e2e_die "no fake-input helper at '$kwinkeys'"
        unset DISPLAY XAUTHORITY
        export QT_QPA_PLATFORM=wayland
        mkdir "$E2E_TMP/kwin"
        # A copy carries no file capability, which a container's bounding set may lack.
        cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin/kwin_wayland"
        KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$E2E_TMP/kwin/kwin_wayland" --virtual \
            --socket wayland-race --width 1280 --height 800 --no-lockscreen \
            >"$E2E_TMP/compositor.log" 2>&1 &
        pids+=($!)
        export WAYLAND_DISPLAY=wayland-race
        e2e_wait_for test -S "$XDG_RUNTIME_DIR/wayland-race" || e2e_die "KWin did not start"
        coproc KEYS { exec "$kwinkeys"; }
        read -r -t 10 -u "${KEYS[0]}" reply && [[ $reply == ready ]] || e2e_die "no keyboard from KWin"
        paste() { wl-paste -n 2>/dev/null; }
        copy() { wl-copy -- "$1" 2>/dev/null; }
        press()
        {
            local chord key keys args reply
            for chord in "$@"; do
                IFS=+ read -r -a keys <<<"$chord"
                args=()
                for key in "${keys[@]}"; do args+=("${keycodes[$key]}"); done
                echo "${args[*]}" >&"${KEYS[1]}"
                read -r -t 10 -u "${KEYS[0]}" reply && [[ $reply == ok ]] || return 1
            done
        }
        ;;
    *) e2e_die "unknown session $session" ;;
esac

klipper >"$E2E_TMP/klipper.log" 2>&1 &
klipper_log=$E2E_TMP/klipper.log
pids+=($!)
top_of_history()
{
    dbus-send --session --print-reply=literal --dest=org.kde.klipper /klipper \
        org.kde.klipper.klipper.getClipboardContents 2>/dev/null | sed 's/^ *//'
}
e2e_wait_for top_of_history >/dev/null || { cat "$klipper_log" >&2; e2e_die "Klipper did not start"; }
copy "$earlier"
history_has_earlier() { [[ $(top_of_history) == "$earlier" ]]; }
e2e_wait_for history_has_earlier || e2e_die "Klipper did not take the earlier copy"
# Klipper refills the clipboard when another program empties it (wl-copy can;
# on X11 the losses below show it).
if [[ $session == kwin ]]; then
    wl-copy --clear
    e2e_check "Klipper refills an emptied clipboard" e2e_wait_for eval '[[ $(paste) == "$earlier" ]]'
fi
e2e_log "klipper $(klipper --version 2>/dev/null | awk '{print $2}'), on $session"

if [[ $session == x11 ]]; then
    e2e_start_program "$program"
    e2e_find_window
else
    # The window's selection requests (a source, or nil for an emptied
    # clipboard), and nothing else of its protocol log.
    WAYLAND_DEBUG=client "$program" >/dev/null \
        2> >(grep --line-buffered -oE 'wl_data_device[@#][0-9]+\.set_selection\([^,]*' \
            >"$E2E_TMP/selection.log") &
    E2E_PROGRAM_PID=$!
    sleep 3
fi
press shift+Tab

is_new() { local now; now=$(paste) && [[ -n $now && $now != "$1" ]]; }
lost=0 restored=0 stale=0 empty=0
previous=$(paste) || previous=
for ((i = 1; i <= presses; i++)); do
    press space || e2e_die "press $i did not reach the window"
    E2E_TIMEOUT=$arrive_s e2e_wait_for is_new "$previous" || true
    sleep "$settle_s"
    now=$(paste) || now=
    if [[ -z $now ]]; then
        ((++lost, ++empty))
    elif [[ $now == "$earlier" ]]; then
        ((++lost, ++restored))
    elif [[ $now == "$previous" || ${#now} -ne 8 ]]; then
        ((++lost, ++stale))
    fi
    previous=$now
done
history_kept=no
history_has_earlier && history_kept=yes
e2e_log "presses: $presses, lost: $lost (Klipper's earlier copy: $restored, empty: $empty," \
    "no new password: $stale); the earlier copy still tops the history: $history_kept"
if [[ $session == kwin ]]; then
    e2e_log "the window's set_selection requests: $(grep -c . "$E2E_TMP/selection.log")," \
        "of them emptying the clipboard: $(grep -c 'nil' "$E2E_TMP/selection.log")"
fi
stop_all
e2e_finish
