#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window on a Wayland desktop, in a headless compositor this test starts and
# stops with private sockets: the native window; a key press copies the
# password marked as a secret; after the window closes the password still
# pastes, marked, for Wayland programs and X11 (XWayland) ones; another copy,
# from either side, ends the keeper.
#   sway: a wlroots desktop, which offers data-control: the keeper serves the
#         Wayland clipboard itself.
#   mutter: GNOME, which offers none: the keeper serves through XWayland and
#         mutter carries that over.
#   kwin: KDE Plasma, which offers data-control as sway does.
# Usage: wayland_e2e.sh sway|mutter|kwin PROGRAM KEEPER MUTTERKEYS KWINKEYS PRESS-KEYS...
#   PRESS-KEYS: the keys that press the button from where the focus starts,
#   as chords such as "shift+Tab" and "space".
set -euo pipefail
source "$(dirname "$0")/harness.sh"

compositor=${1:?usage: wayland_e2e.sh sway|mutter|kwin PROGRAM KEEPER MUTTERKEYS KWINKEYS PRESS-KEYS...}
e2e_private_copies "${2:?}" "${3:?}"
program=$E2E_PROGRAM keeper=$E2E_KEEPER
mutterkeys=${4:?}
kwinkeys=${5:?}
shift 5
press_keys=("$@")
e2e_longest_keys
app_id=$(basename "$program")
# The keeper on XWayland ends unless the desktop asks for the clipboard within 5 s.
carried_over_s=5

compositor_pids=()
keyboard_pid=
# The compositor's user, for the X11 programs too, which sway's XWayland
# admits only from its own user.
as_desktop_user=()

stop_compositor()
{
    local pid
    # The key helpers end with their input (mutter's, its remote-desktop session).
    if [[ -n ${KEYS_PID-} ]]; then
        [[ -z ${KEYS[1]-} ]] || exec {KEYS[1]}>&-
        wait "$KEYS_PID" 2>/dev/null || true
        KEYS_PID=
    fi
    for pid in $keyboard_pid "${compositor_pids[@]}"; do
        e2e_end "$pid"
    done
    keyboard_pid=
    compositor_pids=()
}
trap 'e2e_exit_report; stop_compositor; e2e_cleanup' EXIT

# Sway, run as another user, keeps its runtime folder in E2E_TMP, which that
# user may only pass through.
chmod 0711 "$E2E_TMP"
export QT_QPA_PLATFORM=wayland

start_sway()
{
    command -v sway >/dev/null || e2e_die "sway is not installed (make deps)"
    # It refuses to run as root.
    [[ $(id -u) -ne 0 ]] || as_desktop_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    local runtime=$E2E_TMP/sway
    mkdir -m 0700 "$runtime"
    printf 'output HEADLESS-1 resolution 1280x800\nxwayland enable\n' >"$runtime/config"
    x11_socket_folder
    [[ $(id -u) -ne 0 ]] || chown -R nobody:nogroup "$runtime"
    "${as_desktop_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$runtime/config" >"$E2E_TMP/compositor.log" 2>&1 &
    compositor_pids+=($!)
    e2e_wait_for compgen -G "$runtime/sway-ipc.*.sock" >/dev/null || e2e_die "sway did not start"
    SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock")
    export SWAYSOCK
    e2e_wait_for sway_socket "$runtime" >/dev/null || e2e_die "no Wayland socket"
    WAYLAND_DISPLAY=$runtime/$(sway_socket "$runtime")
    export WAYLAND_DISPLAY
    # Its programs get its XWayland's DISPLAY; ask one.
    swaymsg exec 'printenv DISPLAY >"$XDG_RUNTIME_DIR/display.tmp" && mv "$XDG_RUNTIME_DIR/display.tmp" "$XDG_RUNTIME_DIR/display"' >/dev/null
    e2e_wait_for test -s "$runtime/display" || e2e_die "sway gave no DISPLAY"
    DISPLAY=$(<"$runtime/display")
    export DISPLAY

    # A keyboard must exist before the program starts, or Qt binds none.
    wtype -s 86400000 -k F35 &
    keyboard_pid=$!
    # An X11 window: XWayland gets a seat once one has had the focus, and
    # sway lets X11 programs at the clipboard only while one has it.
    "${as_desktop_user[@]}" xmessage -name quorvel-e2e x11 >/dev/null 2>&1 &
    compositor_pids+=($!)
    # Sway 1.10 now and then never shows a new X11 window (its surface is
    # tied to the window but never mapped); mapped again, it shows.
    if ! E2E_TIMEOUT=3 e2e_wait_for x11_window_shown; then
        x11_run timeout "$E2E_TIMEOUT" xdotool search --class Xmessage windowunmap --sync windowmap --sync \
            >/dev/null || true
        e2e_wait_for x11_window_shown || e2e_die "the X11 window did not show"
    fi
    swaymsg '[class=Xmessage] focus' >/dev/null
}

# XWayland's socket folder; made by a user other than root it would keep
# root's X servers out.
x11_socket_folder() { [[ -d /tmp/.X11-unix || $(id -u) -ne 0 ]] || mkdir -m 1777 /tmp/.X11-unix; }

sway_socket() { find "$1" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | grep -m1 .; }
x11_window_shown() { swaymsg -t get_tree | grep -q '"class": "Xmessage"'; }

start_mutter()
{
    command -v mutter >/dev/null || e2e_die "mutter is not installed (make deps)"
    local runtime=$XDG_RUNTIME_DIR
    e2e_start_session_bus
    # No key repeat: on a loaded machine a key's release can reach the window
    # after the repeat delay, and a repeated Tab moves the focus on.
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' \
        >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    GSETTINGS_BACKEND=keyfile \
        mutter --headless --wayland --virtual-monitor 1280x800 --wayland-display=wayland-e2e \
        >"$E2E_TMP/compositor.log" 2>&1 &
    compositor_pids=("$!" "${compositor_pids[@]}")
    export WAYLAND_DISPLAY=wayland-e2e
    e2e_wait_for test -S "$runtime/wayland-e2e" || e2e_die "mutter did not start"
    e2e_wait_for grep -q 'public X11 display :' "$E2E_TMP/compositor.log" || e2e_die "mutter has no XWayland"
    DISPLAY=:$(grep -o 'public X11 display :[0-9]*' "$E2E_TMP/compositor.log" | grep -o '[0-9]*$')
    export DISPLAY
    e2e_wait_for compgen -G "$runtime/.mutter-Xwaylandauth.*" >/dev/null || e2e_die "no XWayland authority"
    XAUTHORITY=$(compgen -G "$runtime/.mutter-Xwaylandauth.*")
    export XAUTHORITY

    # Mutter's keyboard for remote desktops, held by the helper, once mutter
    # offers it on the bus (a loaded machine can take seconds).
    e2e_wait_for e2e_name_owned org.gnome.Mutter.RemoteDesktop || e2e_die "mutter offers no remote desktop"
    coproc KEYS { exec "$mutterkeys"; }
    local reply
    read -r -t "$E2E_TIMEOUT" -u "${KEYS[0]}" reply && [[ $reply == ready ]] \
        || e2e_die "no keyboard from mutter's remote desktop"
}

start_kwin()
{
    command -v kwin_wayland >/dev/null || e2e_die "KWin is not installed (make deps)"
    local runtime=$XDG_RUNTIME_DIR bin=$E2E_TMP/kwin
    e2e_start_session_bus
    x11_socket_folder
    # The installed binary carries the file capability cap_sys_resource, whose
    # exec fails where the bounding set lacks it (as in containers); a copy
    # carries none. The name stays: KWin's Qt platform runs only in a program
    # of that name.
    mkdir "$bin"
    cp "$(command -v kwin_wayland)" "$bin/kwin_wayland"
    # Its session programs get its XWayland's DISPLAY (KWin 6 starts XWayland
    # only when the first X11 program connects) and XAUTHORITY; one tells.
    cat >"$bin/tell-display" <<EOF
#!/bin/sh
printf '%s\n' "\$DISPLAY" "\${XAUTHORITY-}" >"$runtime/display.tmp" && mv "$runtime/display.tmp" "$runtime/display"
EOF
    chmod +x "$bin/tell-display"
    # Its settings go to the test's own HOME. Fake input is for trusted clients
    # only; a private compositor may trust all its clients (KWin 5.27 and 6.3
    # both honour the variable; 6.3 ignores the desktop files that 5.27 reads
    # for it).
    env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        "$bin/kwin_wayland" --virtual --xwayland --socket wayland-e2e --width 1280 --height 800 \
        --no-lockscreen "$bin/tell-display" >"$E2E_TMP/compositor.log" 2>&1 &
    compositor_pids=("$!" "${compositor_pids[@]}")
    export WAYLAND_DISPLAY=wayland-e2e
    e2e_wait_for test -S "$runtime/wayland-e2e" || e2e_die "KWin did not start"
    e2e_wait_for test -s "$runtime/display" || e2e_die "KWin gave no DISPLAY"
    { read -r DISPLAY && read -r XAUTHORITY; } <"$runtime/display" || e2e_die "KWin gave no DISPLAY"
    [[ -n $DISPLAY ]] || e2e_die "KWin has no XWayland"
    export DISPLAY
    if [[ -n $XAUTHORITY ]]; then export XAUTHORITY; else unset XAUTHORITY; fi

    # A keyboard must exist before the program starts, or Qt binds none.
    coproc KEYS { exec "$kwinkeys"; }
    local reply
    read -r -t "$E2E_TIMEOUT" -u "${KEYS[0]}" reply && [[ $reply == ready ]] \
        || e2e_die "no keyboard from KWin's fake input"
    # An X11 window, as a session has: KWin 6 hands a copy to X11 programs
    # only if XWayland ran when it was made, and KWin lets X11 programs at the
    # clipboard only while an X11 window has the focus.
    x11_run xmessage -name quorvel-e2e x11 >/dev/null 2>&1 &
    compositor_pids+=($!)
    e2e_wait_for x11_run xdotool search --class Xmessage >/dev/null || e2e_die "the X11 window did not show"
}

# Keys by name: X keysyms for mutter, Linux key codes for KWin, wtype's names
# for sway.
declare -A keysyms=([space]=20 [Tab]=ff09 [shift]=ffe1 [alt]=ffe9 [F4]=ffc1 [Up]=ff52 [ctrl]=ffe3
                    [a]=61 [9]=39)
declare -A keycodes=([space]=57 [Tab]=15 [shift]=42 [alt]=56 [F4]=62 [Up]=103 [ctrl]=29 [a]=30
                     [9]=10)

press()
{
    local chord keys key args reply
    for chord in "$@"; do
        IFS=+ read -r -a keys <<<"$chord"
        if [[ $compositor == sway ]]; then
            args=()
            for key in "${keys[@]:0:${#keys[@]}-1}"; do args+=(-M "$key"); done
            args+=(-k "${keys[-1]}")
            for key in "${keys[@]:0:${#keys[@]}-1}"; do args+=(-m "$key"); done
            wtype "${args[@]}"
        else
            args=()
            for key in "${keys[@]}"; do
                if [[ $compositor == mutter ]]; then args+=("${keysyms[$key]}"); else args+=("${keycodes[$key]}"); fi
            done
            echo "${args[*]}" >&"${KEYS[1]}"
            read -r -t "$E2E_TIMEOUT" -u "${KEYS[0]}" reply && [[ $reply == ok ]] || return 1
        fi
        sleep 0.1
    done
}

# X11 programs, as the compositor's user; on sway and KWin with the X11
# window focused.
x11()
{
    case $compositor in
        sway) swaymsg '[class=Xmessage] focus' >/dev/null ;;
        # As a taskbar asks; --sync waits until KWin has made it active.
        kwin)
            local id
            id=$(x11_run xdotool search --class Xmessage | head -n1) || id=
            [[ -n $id ]] || { e2e_log "no X11 window to give the focus to"; return 1; }
            x11_run timeout "$E2E_TIMEOUT" xdotool windowactivate --sync "$id" || {
                e2e_log "KWin did not make the X11 window $id active (xdotool: exit $?; active: $(x11_run xdotool getactivewindow 2>&1))"
                return 1
            }
            ;;
    esac
    x11_run "$@"
}
x11_run() { "${as_desktop_user[@]}" env DISPLAY="$DISPLAY" ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} HOME=/ "$@"; }
x11_paste() { x11 xclip -o -selection clipboard 2>/dev/null; }
x11_targets() { x11 xclip -o -selection clipboard -t TARGETS 2>/dev/null; }

wl_paste() { wl-paste -n 2>/dev/null; }
wl_types() { wl-paste --list-types 2>/dev/null; }
wl_mark() { wl-paste -n -t x-kde-passwordManagerHint 2>/dev/null; }
wl_marked_secret() { e2e_marked_secret "$(wl_types)" && [[ $(wl_mark) == secret ]]; }
wl_is() { [[ $(wl_paste) == "$1" ]]; }
# What the press copied, read while the window is open. Mutter lets wl-paste
# read only from a surface of its own, which takes the keyboard focus for a
# moment: a key the window has not handled yet then copies nothing, since
# mutter accepts a copy only from the focused client. Mutter hands the copy to
# X11 programs as well, and they read it without taking the focus.
pressed_copy_marked()
{
    if [[ $compositor == mutter ]]; then e2e_marked_secret "$(x11_targets)"; else wl_marked_secret; fi
}
pressed_copy() { if [[ $compositor == mutter ]]; then x11_paste; else wl_paste; fi; }
x11_is() { [[ $(x11_paste) == "$1" ]]; }

# Keepers serving this compositor.
keepers() { e2e_keepers "$keeper"; }
no_keeper() { e2e_no_keeper "$keeper"; }
one_keeper() { e2e_one_keeper "$keeper"; }
older_than() { (($(ps -o etimes= -p "$1") > $2)); }

# The window's requests to the compositor as WAYLAND_DEBUG shows them; only
# these lines, which hold no text of the window, are kept. libwayland 1.21
# writes an object as interface@id, 1.23 as interface#id.
toplevel_log=$E2E_TMP/toplevel.log
start_window()
{
    [[ -x $program ]] || e2e_die "no program at $program"
    : >"$toplevel_log"
    WAYLAND_DEBUG=client "$program" >/dev/null \
        2> >(grep --line-buffered -oE 'xdg_toplevel[@#][0-9]+\.(set_app_id|set_title|set_min_size|set_max_size)\(.*\)|wl_keyboard[@#][0-9]+\.enter\(' >"$toplevel_log") &
    E2E_PROGRAM_PID=$!
    e2e_wait_for grep -q 'wl_keyboard[@#][0-9]*\.enter(' "$toplevel_log" || e2e_die "the window got no keyboard focus"
}
request() { grep -oE "\.$1\(.*\)" "$toplevel_log" | tail -n1; }

close_window()
{
    local attempt ended='! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null'
    # A key typed into a busy compositor is now and then lost (mutter, about
    # once in 40 runs here): a second Alt+F4 does what a user would do.
    for attempt in 1 2; do
        if [[ $compositor == sway ]]; then
            swaymsg "[app_id=$app_id] kill" >/dev/null
        else
            press alt+F4
        fi
        E2E_TIMEOUT=5 e2e_wait_for eval "$ended" && break
    done
    e2e_wait_for eval "$ended" || e2e_die "the window did not close"
    wait "$E2E_PROGRAM_PID" || true
    E2E_PROGRAM_PID=
}

# Pastes again and again from the side named (wayland or x11) while the window
# closes and the keeper takes over, or (with "after") from the moment the
# window has gone; every paste must get the password.
paste_loop()
{
    if [[ $1 == wayland ]]; then
        e2e_start_pasting "$password" wl-paste -n
    else
        e2e_start_pasting "$password" "${as_desktop_user[@]}" env DISPLAY="$DISPLAY" \
            ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} HOME=/ xclip -o -selection clipboard
    fi
    e2e_wait_pastes 1 || e2e_die "no paste ended"
}
# Debian 13's wl-paste now and then reads nothing from a paste that races one
# copy replacing another: measured on KWin 6.3 with wl-copy replacing wl-copy
# (Debian 12's wl-paste never did there, docs/handover.md), and seen once on
# sway 1.10 across a close. The keeper taking over is such a replacement, so
# where wl-paste pastes a single empty answer across the close passes, said in
# the log; a paste that finds nobody owning the clipboard always fails.
paste_loop_ends()
{
    e2e_wait_for one_keeper || true
    e2e_wait_pastes 3 || true
    local allowed=
    [[ $compositor == mutter || $1 != *"while the window closed" ]] || allowed="one empty"
    e2e_stop_pasting "every paste $1 got the password" "$allowed"
}

# Starts the window, presses the button (or the keys given) and closes the
# window while programs paste; the password copied is in $password.
# Mutter hands its clipboard to X11 programs whoever has the focus, so they
# paste across the close there; sway and KWin let X11 programs at it only
# while an X11 window has the focus, which the closing window has held, so
# Wayland programs paste across the close and X11 ones from when the focus
# is back on the X11 window. Wayland programs paste through data-control,
# which mutter does not offer: wl-paste takes the focus there for a moment,
# so there they paste once the window has gone.
copy_and_close()
{
    start_window
    (($# > 0)) || set -- "${press_keys[@]}"
    press "$@" || e2e_die "the key press did not reach $compositor"
    e2e_wait_for pressed_copy_marked || e2e_die "the keys $* copied no password marked as a secret"
    password=$(pressed_copy) || password=
    local across=wayland after=x11
    [[ $compositor != mutter ]] || across=x11 after=wayland
    paste_loop $across
    local before
    before=$(e2e_pastes)
    close_window
    e2e_log "$(($(e2e_pastes) - before)) pastes from $across programs ended while the window closed (pastes $((before + 1)) to $(e2e_pastes))"
    paste_loop_ends "from $across programs while the window closed"
    [[ $compositor == mutter ]] || x11 true
    paste_loop $after
    paste_loop_ends "from $after programs once the window had gone"
}

e2e_log "compositor: $compositor"
"start_$compositor"

# The native window, its press, then the password after the close.
copy_and_close
e2e_check "a native xdg_shell window with the app_id $app_id" test "$(request set_app_id)" == ".set_app_id(\"$app_id\")"
e2e_check "titled Quorvel!" test "$(request set_title)" == '.set_title("Quorvel!")'
min=$(request set_min_size) max=$(request set_max_size)
e2e_check "its size is fixed (min size = max size, not zero)" test "${min#.set_min_size}" == "${max#.set_max_size}" -a "${min#.set_min_size}" != "(0, 0)"
e2e_check "the press copied a password of 8 characters" test "${#password}" -eq 8
e2e_check "one keeper serves it after the close" e2e_wait_for one_keeper
e2e_check "the password still pastes for Wayland programs" e2e_wait_for wl_is "$password"
e2e_check "marked as a secret there" wl_marked_secret
e2e_check "the password still pastes for X11 programs" e2e_wait_for x11_is "$password"
targets=$(x11_targets) || targets=
e2e_check "marked as a secret there" e2e_marked_secret "$targets"
pid=$(keepers | head -n1)
e2e_check "the keeper serves fenced" e2e_fenced "${pid:-0}"
if ((EUID == 0)); then
    e2e_check "the keeper maps no toolkit, font, GLib, OpenGL or D-Bus library" \
        e2e_maps_lean "${pid:-0}"
fi
if [[ $compositor == mutter ]]; then
    pid=$(keepers | head -n1)
    e2e_check "the keeper still serves once mutter has carried the copy over" \
        e2e_wait_for older_than "${pid:-0}" "$carried_over_s"
    e2e_check "and it still pastes" wl_is "$password"
fi
wl-copy "copied by a Wayland program" 2>/dev/null
e2e_check "a Wayland program's copy ends the keeper" e2e_wait_for no_keeper
e2e_check "and its text pastes" wl_is "copied by a Wayland program"

# Again, and this time an X11 program copies.
copy_and_close
e2e_check "a second password is handed over" e2e_wait_for one_keeper
e2e_check "it pastes" e2e_wait_for wl_is "$password"
# xclip stays behind serving its text until the compositor ends.
printf '%s' "copied by an X11 program" | x11 xclip -selection clipboard >/dev/null 2>&1
e2e_check "an X11 program's copy ends the keeper" e2e_wait_for no_keeper
e2e_check "and its text pastes for Wayland programs" e2e_wait_for wl_is "copied by an X11 program"

# The edition's longest password, set up from the keyboard, is handed over
# whole to both sides.
copy_and_close "${longest_keys[@]}"
e2e_check "the keys made the longest password, $longest characters" test "${#password}" -eq "$longest"
e2e_check "it is handed over" e2e_wait_for one_keeper
e2e_check "it pastes whole for Wayland programs" e2e_wait_for wl_is "$password"
e2e_check "and for X11 programs" e2e_wait_for x11_is "$password"
wl-copy "copied by a Wayland program" 2>/dev/null
e2e_check "another copy ends its keeper" e2e_wait_for no_keeper

stop_compositor
e2e_finish
