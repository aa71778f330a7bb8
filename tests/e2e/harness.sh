# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end harness for the window programs: source it from a bash test
# script, which then drives a real program on its own X server.
#
# Each test owns its session. Sourcing this file gives it a HOME, XDG folders
# and runtime folder (XDG_RUNTIME_DIR, mode 0700) of its own in E2E_TMP, and
# takes away the caller's: no DISPLAY, WAYLAND_DISPLAY, XAUTHORITY, session
# bus or accessibility bus reaches it. The test then starts what it needs, in
# this order, and the EXIT trap (e2e_cleanup) stops them in the reverse one.
# The Wayland tests start their compositor on that session bus instead of
# Xvfb (wayland_e2e.sh), and the Orca tests run in a PID namespace of their
# own (orca_e2e.sh). Nothing a test starts is shared with another test: two
# may run at the same time on one machine, or in two roots of it.
#
#   e2e_start_xvfb            its X server, on a display the harness chose
#                             (e2e_free_display) and exports DISPLAY;
#                             programs started afterwards get the fonts the
#                             windows were drawn for, DejaVu, as Qt's default
#   e2e_stop_xvfb             stops the X server
#   e2e_free_display N        whether no server, socket or lock file holds
#                             display N, in any root of this machine
#   e2e_start_session_bus     its D-Bus session bus, in its runtime folder
#   e2e_start_accessibility_bus
#                             its AT-SPI bus, through that session bus (for
#                             Qt's accessibility, a screen reader)
#   e2e_name_owned NAME       whether a client on the session bus owns NAME
#   e2e_desktop_font POINTS [FAMILY [FIXED]]
#                             programs started afterwards get a desktop font
#                             of that size (DejaVu Sans and DejaVu Sans Mono
#                             unless named), as KDE Plasma hands it to Qt
#   e2e_start_program PATH [ARGS...]
#                             starts the program on that display; its process
#                             id is in E2E_PROGRAM_PID
#   e2e_find_window [TITLE]   waits for the program's visible window (by its
#                             process id; with TITLE, the one with that name),
#                             focuses it and sets E2E_WINDOW; with E2E_FORM_SIZE
#                             ("WIDTH HEIGHT", the form as drawn) also
#                             E2E_SCALE, the factor the window grew by from it
#   e2e_click X Y             left click at X, Y of the form as drawn, grown by
#                             E2E_SCALE, relative to E2E_WINDOW
#   e2e_type TEXT             types TEXT with xdotool into the focused control
#   e2e_key KEY...            presses keys or chords with xdotool ("ctrl+a")
#   e2e_clipboard             prints the clipboard's text, read by xclip from
#                             another process; fails when it holds none
#   e2e_clipboard_targets     prints the clipboard's TARGETS, one a line
#   e2e_wait_clipboard_change OLD
#                             waits until the clipboard's text differs from
#                             OLD, then prints it
#   e2e_stop_program          stops the program
#   e2e_close_window CLOSEWINDOW
#                             closes E2E_WINDOW as its close button would
#                             (with the helper program CLOSEWINDOW) and waits
#                             for the program to end; E2E_CLOSED_MS is how
#                             long that took
#   e2e_end PID               ends a process this script started: asked to
#                             end, then killed if it has not within 5 s
#   e2e_clipboard_is TEXT     whether the clipboard's text is TEXT
#   e2e_copy TEXT             copies TEXT from another program (xclip) and
#                             waits until it is on the clipboard
#   e2e_set_length X Y TEXT   replaces the length box's text (its middle at
#                             X, Y) by typing TEXT
#   e2e_check_empty_press LENGTH-X LENGTH-Y BUTTON-X BUTTON-Y
#                             copies a text from another program, presses
#                             with length 0 and checks the text stays
#   e2e_press_button X Y STEP clicks the button (its middle at X, Y) and sets
#                             password to the new text on the clipboard; ends
#                             the test naming STEP when none arrives
#   e2e_check_window_size WIDTH HEIGHT
#                             checks that E2E_WINDOW is the form drawn at that
#                             size, grown by one factor (to fit its texts)
#   e2e_check_version_info PROGRAM
#                             checks that the program file carries the version
#                             information E2E_VERSION_INFO
#   e2e_private_copies PROGRAM KEEPER
#                             copies both into this test's own folder, where
#                             the window finds the keeper beside it, and sets
#                             E2E_PROGRAM and E2E_KEEPER to the copies
#   e2e_keeper_test_arguments SCRIPT PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y
#                             takes the arguments of a test of the window and
#                             its keeper: sets program and keeper to private
#                             copies, closewindow and button
#   e2e_longest_keys          sets longest to the length of the edition's
#                             longest password and longest_keys to the keys
#                             that make it from where the focus starts, from
#                             E2E_LONGEST ("LENGTH KEY...")
#   e2e_keepers KEEPER        prints the process ids of the keepers started
#                             from the program at KEEPER (a private copy)
#   e2e_no_keeper KEEPER, e2e_one_keeper KEEPER
#   e2e_fenced PID, e2e_maps_lean PID
#                             whether a keeper runs fenced by seccomp, and
#                             maps no toolkit, font, GLib, OpenGL or D-Bus
#                             library (root only)
#                             whether none, or exactly one, runs
#   e2e_frozen_clock          sets frozen to a command that runs a program
#                             with its clocks stopped (libfaketime): wall and
#                             monotonic time alike; its own timers never fire
#   e2e_start_pasting TEXT PROGRAM [ARGS...]
#                             pastes again and again in the background with
#                             PROGRAM (which prints the clipboard's text),
#                             each paste given E2E_PASTE_WAIT seconds (2),
#                             and counts those that gave TEXT and those that
#                             did not (nobody owned the clipboard, another
#                             text, or no answer in time); TEXT is never
#                             written anywhere
#   e2e_pastes                prints how many pastes have ended so far
#   e2e_wait_pastes N         waits until N more pastes have ended
#   e2e_stop_pasting DESCRIPTION ["one empty"]
#                             stops the loop and checks that every paste, at
#                             least one, gave TEXT (with "one empty", all but
#                             at most one that was answered with nothing:
#                             the paster found an owner, which sent no text)
#   e2e_not_in FILE TEXT      whether FILE does not hold TEXT
#   e2e_has_length TEXT N     whether TEXT has N characters
#   e2e_only_from TEXT RANGES whether TEXT holds only characters of the
#                             bracket-expression RANGES ('a-z0-9')
#   e2e_same TEXT OTHER       whether the two are equal
#   e2e_plain_text TARGETS    whether clipboard TARGETS offer plain text
#   e2e_marked_secret TARGETS whether they mark the text as a secret
#   e2e_check DESCRIPTION COMMAND...
#                             runs COMMAND; on failure prints DESCRIPTION only
#                             (never the values compared) and counts a failure
#   e2e_finish                stops everything, reports, exits 1 on failures
#   e2e_exit_report           first in an EXIT trap: names the command whose
#                             failure ended the script under set -e
#
# Everything started here is also stopped by an EXIT trap, so a failing test
# leaves no X server or program behind. Clipboard texts stay in variables:
# they may be passwords and are never printed.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_XVFB_PID=
E2E_BUS_PID=
E2E_A11Y_PID=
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
    if [[ -n $E2E_PASTER_PID ]]; then
        touch "$E2E_TMP/pastes.stop"
        wait "$E2E_PASTER_PID" 2>/dev/null || true
    fi
    e2e_stop_program
    _e2e_stop E2E_A11Y_PID
    _e2e_stop E2E_BUS_PID
    e2e_stop_xvfb
    rm -rf "$E2E_TMP"
}

# Ends the process whose id the named variable holds, and empties it.
_e2e_stop()
{
    local -n pid=$1
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

_e2e_own_session()
{
    export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
        XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
        SESSION_MANAGER SWAYSOCK
}
_e2e_own_session

# A command that fails under set -e ends the script without a word; the first
# thing an EXIT trap runs, this names it and the functions it ran in.
e2e_exit_report()
{
    local status=$? command=$BASH_COMMAND i calls=
    ((status != 0)) && [[ $command != exit* ]] || return 0
    for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
        calls+=" ${FUNCNAME[i]} (called at line ${BASH_LINENO[i]})"
    done
    e2e_log "FATAL: exit $status from: $command${calls:+; in}$calls"
}
trap 'e2e_exit_report; e2e_cleanup' EXIT

# Polls COMMAND every 50 ms until it succeeds or E2E_TIMEOUT seconds pass.
e2e_wait_for()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Whether display N is free on this machine: no server's socket in the
# abstract namespace, which every root of this network namespace shares (a
# release test's chroot has its own /tmp, not its own abstract sockets), no
# socket file and no lock file, even a stale one.
e2e_free_display()
{
    [[ ! -e /tmp/.X11-unix/X$1 && ! -e /tmp/.X$1-lock ]] \
        && ! grep -q "[ @]/tmp/\.X11-unix/X$1\$" /proc/net/unix
}

# The harness chooses the display, not Xvfb's -displayfd, which takes the
# lowest number its own /tmp shows free: a number held only by another root's
# server, or given up by a server that had not yet removed its files, could
# come back to it. Numbers from 100 up, where desktops and the compositors'
# XWayland (which count from 0) do not reach, starting from one drawn at
# random; one taken between the look and the start makes Xvfb fail (its lock
# file, or the abstract socket), and the next is tried.
e2e_start_xvfb()
{
    local fd_file="$E2E_TMP/display" n tries deadline
    n=$((100 + RANDOM % 900))
    for ((tries = 0; tries < 100; tries++, n = 100 + (n - 99) % 900)); do
        e2e_free_display "$n" || continue
        : >"$fd_file"
        Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
            3>"$fd_file" 2>"$E2E_TMP/xvfb.log" &
        E2E_XVFB_PID=$!
        # Xvfb writes the display number followed by a newline once it
        # accepts clients, and ends at once when the number is taken.
        deadline=$((SECONDS + E2E_TIMEOUT))
        until grep -qx "$n" "$fd_file"; do
            if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null || ((SECONDS >= deadline)); then
                e2e_stop_xvfb
                continue 2
            fi
            sleep 0.05
        done
        export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
        _e2e_drawn_fonts
        return 0
    done
    e2e_die "no X display could be started (last: $(tail -c 300 "$E2E_TMP/xvfb.log"))"
}

# Its address comes once it is listening.
e2e_start_session_bus()
{
    local address="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --address="$address" --print-address=3 \
        3>"$E2E_TMP/bus.address" >/dev/null 2>&1 &
    E2E_BUS_PID=$!
    e2e_wait_for grep -qs . "$E2E_TMP/bus.address" || e2e_die "no D-Bus session bus"
    export DBUS_SESSION_BUS_ADDRESS=$address
}

e2e_start_accessibility_bus()
{
    [[ -n $E2E_BUS_PID ]] || e2e_die "the accessibility bus needs the session bus first"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_A11Y_PID=$!
    # A program asking before the launcher holds its name would have the bus
    # start a second one.
    e2e_wait_for e2e_name_owned org.a11y.Bus || e2e_die "no accessibility bus"
}

e2e_name_owned()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# The tests click where the forms place each control, so Qt's default
# families ("Sans Serif", "monospace") come first as DejaVu, whichever family
# this machine's fontconfig prefers: another would grow the windows.
_e2e_drawn_fonts()
{
    cat >"$E2E_TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>monospace</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>DejaVu Sans Mono</string></edit>
  </match>
</fontconfig>
EOF
    export FONTCONFIG_FILE="$E2E_TMP/fonts.conf"
}

e2e_stop_xvfb() { _e2e_stop E2E_XVFB_PID; }

e2e_desktop_font()
{
    # Qt reads the font of a KDE session from kdeglobals, with no KDE installed.
    mkdir -p "$E2E_TMP/config"
    printf '[General]\nfont=%s,%s,-1,5,50,0,0,0,0,0\nfixed=%s,%s,-1,5,50,0,0,0,0,0\n' \
        "${2:-DejaVu Sans}" "$1" "${3:-DejaVu Sans Mono}" "$1" >"$E2E_TMP/config/kdeglobals"
    export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
        KDE_FULL_SESSION=true
}

e2e_frozen_clock()
{
    # The multi-threaded flavour: Qt's X11 connection reads events on a thread.
    local candidate lib=
    for candidate in /usr/lib/*/faketime/libfaketimeMT.so.1; do
        [[ -e $candidate ]] && lib=$candidate
    done
    [[ -n $lib ]] || e2e_die "libfaketime is not installed (Debian package faketime)"
    # Files keep their real times: seeing the font folders' times faked,
    # fontconfig would rewrite its caches stale for every program after
    # (libfaketime 0.9.10, fontconfig 2.14 and 2.15 checked).
    frozen=(/usr/bin/env TZ=UTC NO_FAKE_STAT=1 LD_PRELOAD="$lib" FAKETIME="2001-02-03 04:05:06")
}

e2e_start_program()
{
    [[ -x $1 ]] || e2e_die "no program at $1"
    "$@" >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
    E2E_PROGRAM_PID=$!
}

e2e_close_window()
{
    local start=$EPOCHREALTIME end
    "$1" "$E2E_WINDOW"
    wait "$E2E_PROGRAM_PID" || true
    end=$EPOCHREALTIME
    E2E_PROGRAM_PID=
    E2E_CLOSED_MS=$(((${end/./} - ${start/./}) / 1000))
}

_e2e_gone() { [[ $(ps -o stat= -p "$1" 2>/dev/null) != [^Z]* ]]; }

e2e_end()
{
    kill "$1" 2>/dev/null || true
    local deadline=$((SECONDS + 5))
    until _e2e_gone "$1" || ((SECONDS >= deadline)); do
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

e2e_stop_program() { _e2e_stop E2E_PROGRAM_PID; }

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
    e2e_wait_for _e2e_window_of_program "${1-}" || {
        # Whether it was slow, blocked, busy or gone; nothing here holds a
        # password (no press was made in this window).
        e2e_log "the program: $(ps -o stat=,etime=,wchan= -p "$E2E_PROGRAM_PID" 2>/dev/null || echo gone)"
        _e2e_log_threads
        sleep 1
        _e2e_log_threads
        e2e_log "its windows (id:map state): $(_e2e_program_windows)"
        e2e_log "its stderr: $(tail -c 600 "$E2E_TMP/program.err" 2>/dev/null)"
        e2e_die "no window from the program"
    }
    # There is no window manager to give the focus, so take it.
    xdotool windowfocus --sync "$E2E_WINDOW"
    E2E_SCALE=1
    if [[ -n ${E2E_FORM_SIZE-} ]]; then
        local drawn size
        read -ra drawn <<<"$E2E_FORM_SIZE"
        size=$(_e2e_window_size)
        E2E_SCALE=$(awk -v shown="${size%x*}" -v drawn="${drawn[0]}" 'BEGIN { print shown / drawn }')
    fi
}

# Each thread of the program: its name, state, processor time so far (clock
# ticks) and the system call it is in (readable by root only).
_e2e_log_threads()
{
    local task stat
    for task in /proc/"$E2E_PROGRAM_PID"/task/*; do
        stat=$(sed 's/^.*) //' "$task/stat" 2>/dev/null) || continue
        e2e_log "  thread $(cat "$task/comm" 2>/dev/null): $(awk '{ print "state " $1 ", cpu " $12 + $13 " ticks" }' <<<"$stat"), syscall $(cut -d' ' -f1 "$task/syscall" 2>/dev/null)"
    done
}

# Every window of the program, shown or not, with its map state.
_e2e_program_windows()
{
    local id
    for id in $(xdotool search --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
        printf '%s:%s ' "$id" "$(xwininfo -id "$id" 2>/dev/null | awk '/Map State:/ { print $3 }')"
    done
}

# WIDTHxHEIGHT of E2E_WINDOW.
_e2e_window_size()
{
    xdotool getwindowgeometry "$E2E_WINDOW" | sed -n 's/^ *Geometry: //p'
}

e2e_click()
{
    local x y
    read -r x y < <(awk -v x="$1" -v y="$2" -v scale="${E2E_SCALE:-1}" \
        'BEGIN { printf "%d %d\n", x * scale + 0.5, y * scale + 0.5 }')
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1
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

e2e_clipboard_is() { [[ $(e2e_clipboard) == "$1" ]]; }

e2e_copy()
{
    # xclip stays behind serving the text until something else is copied;
    # it ends with the X server.
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    e2e_wait_for e2e_clipboard_is "$1" || e2e_die "another program's copy did not reach the clipboard"
}

e2e_set_length()
{
    e2e_click "$1" "$2"
    e2e_key ctrl+a BackSpace
    e2e_type "$3"
}

# An empty password leaves what the user copied on the clipboard. Nothing
# changes, so the check waits for a sign that the press is over: the window
# handles input in order, and selecting the length box's text afterwards puts
# it in the PRIMARY selection (a line edit's keyboard selection on X11).
e2e_check_empty_press()
{
    local other="copied before"
    e2e_copy "$other"
    e2e_set_length "$1" "$2" 0
    printf 'not yet' | xclip -selection primary >/dev/null 2>&1
    e2e_wait_for _e2e_primary_is 'not yet' || e2e_die "PRIMARY could not be set"
    e2e_click "$3" "$4"
    e2e_click "$1" "$2"
    e2e_key End shift+Home
    e2e_wait_for _e2e_primary_is 0 || e2e_die "the window did not handle input after the press"
    e2e_check "length 0 leaves the clipboard as it was" e2e_clipboard_is "$other"
}

_e2e_primary_is() { [[ $(xclip -o -selection primary 2>/dev/null) == "$1" ]]; }

e2e_press_button()
{
    e2e_click "$1" "$2"
    password=$(e2e_wait_clipboard_change "${password-}") \
        || e2e_die "no new password on the clipboard after: $3"
}

e2e_check_window_size()
{
    local size
    size=$(_e2e_window_size)
    e2e_check "window ($size) is the $1 x $2 form grown by one factor" \
        awk -v w="${size%x*}" -v h="${size#*x}" -v dw="$1" -v dh="$2" \
        'BEGIN { d = w / dw - h / dh; exit !(w >= dw && d < 0.01 && d > -0.01) }'
}

e2e_check_version_info()
{
    e2e_check "the program carries its version information" \
        grep -aqF "${E2E_VERSION_INFO:?}" "$1"
}

# Copies that users other than root may run too (the Wayland compositors' and
# the unprivileged tests' user), wherever the build tree is.
e2e_private_copies()
{
    chmod 0711 "$E2E_TMP"
    mkdir -p -m 0755 "$E2E_TMP/bin"
    cp "$1" "$2" "$E2E_TMP/bin/"
    E2E_PROGRAM=$(realpath "$E2E_TMP/bin/$(basename "$1")")
    E2E_KEEPER=$(realpath "$E2E_TMP/bin/$(basename "$2")")
}

e2e_keeper_test_arguments()
{
    (($# == 6)) || e2e_die "usage: $1 PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y"
    e2e_private_copies "$2" "$3"
    program=$E2E_PROGRAM keeper=$E2E_KEEPER closewindow=$4
    button=("$5" "$6")
}

e2e_longest_keys()
{
    read -r longest longest_keys <<<"${E2E_LONGEST:?}"
    read -r -a longest_keys <<<"$longest_keys"
}

# By the path they were started from, the first word of their command line,
# which every process of the user may read; /proc/PID/exe and environ the
# kernel keeps from all but root for a process that is not dumpable. Each
# test runs private copies, so the path also tells its keepers from those of
# other tests.
e2e_keepers()
{
    local dir first
    for dir in /proc/[0-9]*; do
        # A process that ends during the scan is no keeper.
        { IFS= read -r -d '' first <"$dir/cmdline"; } 2>/dev/null || continue
        [[ $first == "$1" ]] && echo "${dir#/proc/}"
    done
    return 0
}
e2e_no_keeper() { [[ -z $(e2e_keepers "$@") ]]; }
e2e_one_keeper() { [[ $(e2e_keepers "$@" | wc -l) -eq 1 ]]; }
# Whether process PID runs under a seccomp filter (status field 2).
e2e_fenced() { grep -qx $'Seccomp:\t2' "/proc/$1/status"; }
# Whether process PID maps none of a toolkit's, font or text-shaping, GLib's,
# OpenGL's or D-Bus's libraries (only root reads a non-dumpable one's maps).
e2e_maps_lean()
{
    local maps heavy
    maps=$(cat "/proc/$1/maps") || return 1
    [[ -n $maps ]] || return 1
    heavy=$(grep -oE '/lib(Qt[0-9]|fontconfig|freetype|harfbuzz|icu|glib-|gobject-|gio-|GL|EGL|OpenGL|GLX|GLdispatch|dbus-)[^/ ]*$' \
        <<<"$maps" | sort -u)
    [[ -z $heavy ]] || { e2e_log "mapped: $(tr '\n' ' ' <<<"$heavy")"; return 1; }
}

E2E_PASTE_WAIT=${E2E_PASTE_WAIT:-2}
E2E_PASTER_PID=

e2e_start_pasting()
{
    local expected=$1
    shift
    E2E_PASTES_FILE=$E2E_TMP/pastes
    : >"$E2E_PASTES_FILE"
    rm -f "$E2E_TMP/pastes.stop"
    (
        while [[ ! -e $E2E_TMP/pastes.stop ]]; do
            got=$(timeout "$E2E_PASTE_WAIT" "$@" 2>"$E2E_TMP/paste.err")
            status=$?
            case $status,$got in
                0,"$expected") echo ok ;;
                124,*) echo "missed: no answer in time" ;;
                # The paster's own words (no text to hold a password) tell an
                # empty answer from nobody owning the clipboard.
                *,)
                    words=$(tr -s '\n' ' ' <"$E2E_TMP/paste.err" | cut -c1-80)
                    echo "missed: no text (exit $status${words:+: ${words% }})"
                    ;;
                *) echo "missed: another text" ;;
            esac
        done >>"$E2E_PASTES_FILE"
    ) &
    E2E_PASTER_PID=$!
}

e2e_pastes() { wc -l <"$E2E_PASTES_FILE"; }

_e2e_pasted_since() { (($(e2e_pastes) >= $1)); }
e2e_wait_pastes() { e2e_wait_for _e2e_pasted_since $(($(e2e_pastes) + $1)); }

_e2e_every_paste_landed()
{
    local missed
    missed=$(grep -c missed "$E2E_PASTES_FILE") || true
    e2e_log "$(e2e_pastes) pastes, $missed missed$(awk '/^missed: / { n[substr($0, 9)]++; at = at " " NR }
        END { for (k in n) s = s (s ? ", " : " (") n[k] " " k; if (s) print s "; paste" at ")" }' "$E2E_PASTES_FILE")"
    (($(e2e_pastes) > 0)) || return 1
    ((missed == 0)) && return 0
    # With "one empty", a single paste answered with nothing passes, said
    # aloud; nobody owning the clipboard never does.
    [[ ${1-} == "one empty" && $missed -eq 1 ]] && grep -qx 'missed: no text (exit 0)' "$E2E_PASTES_FILE" \
        && e2e_log "one paste was answered with no text, allowed here"
}

e2e_stop_pasting()
{
    [[ -n $E2E_PASTER_PID ]] || return 0
    touch "$E2E_TMP/pastes.stop"
    wait "$E2E_PASTER_PID" 2>/dev/null || true
    E2E_PASTER_PID=
    e2e_check "$1" _e2e_every_paste_landed "${2-}"
}

# Checks on passwords and clipboard targets: they print nothing.
e2e_not_in() { ! grep -qF -e "$2" "$1"; }
e2e_has_length() { [[ ${#1} -eq $2 ]]; }
e2e_only_from() { [[ $1 =~ ^[$2]*$ ]]; }
e2e_same() { [[ $1 == "$2" ]]; }
e2e_plain_text() { grep -qx 'UTF8_STRING' <<<"$1"; }
e2e_marked_secret() { grep -qx 'x-kde-passwordManagerHint' <<<"$1"; }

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
