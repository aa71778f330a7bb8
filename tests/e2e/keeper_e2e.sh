#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keeper alone on X11, given a text on its stdin as a window gives it (a
# fixed text here, not a password): it owns CLIPBOARD with exactly its
# targets, answers each as ICCCM asks (STRING in Latin-1 or refused, TEXT in
# whichever of the two holds the text, MULTIPLE pair by pair, a target it
# does not offer and a request from before it owned the selection refused),
# keeps serving after every answer and refusal, and ends at once when another
# program copies. Nothing, or more than a window sends, and it serves nothing.
# While it serves, its copy is locked in memory, SIGPIPE cannot end it and its
# selection window has a name and class. Started with a descriptor of the
# launcher's and a WAYLAND_DISPLAY that no compositor answers at, it serves
# as on X11, past the bound of a Wayland desktop's, holding no descriptor but
# its own. One whose window the server refuses ends at once. One that took
# the clipboard just before the X server's clock wrapped answers timestamped
# requests after the wrap as before it.
# Usage: keeper_e2e.sh KEEPER CONVERT BADWINDOW
set -euo pipefail
source "$(dirname "$0")/harness.sh"
usage="usage: keeper_e2e.sh KEEPER CONVERT BADWINDOW"
keeper=${1:?$usage} convert=${2:?$usage} badwindow=${3:?$usage}
# Texts compared byte for byte, Latin-1 ones too.
export LC_ALL=C

latin1_text='Grüße, À-ÿ 42'
wide_text='naïve → € 鍵'
targets=$'text/plain\nUTF8_STRING\nSTRING\nTEXT\nx-kde-passwordManagerHint\nTARGETS\nMULTIPLE\nTIMESTAMP'

keeper_pid=
# SIGPIPE as a desktop's launcher leaves it, whatever this shell was given.
start_keeper() # TEXT
{
    printf '%s' "$1" | env --default-signal=PIPE "$keeper" >"$E2E_TMP/keeper.out" &
    keeper_pid=$!
}
running() { kill -0 "$keeper_pid" 2>/dev/null; }
ended() { ! running; }
# A paste gives up after a while: an owner that ends in the middle of an
# answer (a call its fence refused) never sends one.
paste() { timeout 5 xclip -o -selection clipboard -t "$1" 2>/dev/null; }
paste_is() { [[ $(paste "$1") == "$2" ]]; }
refused() { local status=0; paste "$1" >/dev/null || status=$?; ((status != 0 && status != 124)); }
in_latin1() { iconv -f UTF-8 -t LATIN1 <<<"$1" | head -c -1; }
# e2e_convert's report for targets asked together with MULTIPLE.
multiple_is() # EXPECTED-REPORT [--before] TARGET EXPECTED...
{
    local expected=$1 report
    shift
    report=$(timeout 5 "$convert" "$@") || { e2e_log "e2e_convert: exit $?"; return 1; }
    [[ $report == "$expected" ]] || { e2e_log "MULTIPLE answered: $(tr '\n' ';' <<<"$report")"; return 1; }
}
owner() { "$convert" --owner; }
# Its copy's pages locked (VmLck, in kB).
locked() { (($(awk '/^VmLck:/ { print $2 }' "/proc/$keeper_pid/status") > 0)); }
# SIGPIPE (13) in the mask of ignored signals.
ignores_sigpipe() { ((0x$(awk '/^SigIgn:/ { print $2 }' "/proc/$keeper_pid/status") & 1 << 12)); }
# The selection owner's name and class are those of the keeper's window.
named() # OWNER
{
    local props
    props=$(xprop -id "$1" WM_NAME _NET_WM_NAME WM_CLASS) || return 1
    [[ $props == 'WM_NAME(STRING) = "Qt Selection Owner for quorvel-keeper"
_NET_WM_NAME(UTF8_STRING) = "Qt Selection Owner for quorvel-keeper"
WM_CLASS(STRING) = "quorvel-keeper", "quorvel-keeper"' ]] || { e2e_log "its window: $(tr '\n' ';' <<<"$props")"; return 1; }
}
# Standard input, output and error, and one socket: the display connection
# (only root reads a non-dumpable process's descriptors).
only_own_descriptors()
{
    local fd others=()
    for fd in "/proc/$keeper_pid/fd/"*; do
        case ${fd##*/} in
            0 | 1 | 2) ;;
            *) others+=("${fd##*/}:$(readlink "$fd")") ;;
        esac
    done
    [[ ${#others[@]} -eq 1 && ${others[0]#*:} == socket:* ]] \
        || { e2e_log "it holds, past 0-2: ${others[*]}"; return 1; }
}
# Polls, without asking it anything, that the keeper owns the clipboard until
# it has run SECONDS.
owns_for() # SECONDS
{
    local mine
    mine=$(owner)
    until (($(ps -o etimes= -p "$keeper_pid" || echo 0) >= $1)); do
        running && [[ $(owner) == "$mine" ]] || return 1
        sleep 0.2
    done
}

e2e_start_xvfb
e2e_copy "copied before"

start_keeper "$latin1_text"
e2e_check "the keeper takes the clipboard" e2e_wait_for paste_is UTF8_STRING "$latin1_text"
e2e_check "it offers exactly its targets, in order" test "$(e2e_clipboard_targets)" == "$targets"
e2e_check "text/plain is the UTF-8 text" paste_is text/plain "$latin1_text"
e2e_check "STRING is the text in Latin-1" paste_is STRING "$(in_latin1 "$latin1_text")"
e2e_check "TEXT is too, when Latin-1 holds it" paste_is TEXT "$(in_latin1 "$latin1_text")"
e2e_check "the text is marked as a secret" paste_is x-kde-passwordManagerHint secret
e2e_check "TIMESTAMP is answered" e2e_wait_for eval 'paste TIMESTAMP >/dev/null'
for target in text/html image/png SAVE_TARGETS; do
    e2e_check "$target, not offered, is refused" refused "$target"
done
e2e_check "MULTIPLE answers each pair, refusing what is not offered" \
    multiple_is $'UTF8_STRING ok UTF8_STRING\nimage/png refused\nx-kde-passwordManagerHint ok x-kde-passwordManagerHint\nSTRING ok STRING' \
    UTF8_STRING "$latin1_text" image/png "" x-kde-passwordManagerHint secret \
    STRING "$(in_latin1 "$latin1_text")"
e2e_check "a MULTIPLE inside MULTIPLE is refused, the rest answered" \
    multiple_is $'MULTIPLE refused\ntext/plain ok text/plain' MULTIPLE "" text/plain "$latin1_text"
# The most pairs it takes, 512: their list comes back to it in a reply
# longer than libxcb's input buffer, whose rest libxcb reads with recv.
most=() most_answered=()
for ((i = 0; i < 512; i++)); do
    most+=(UTF8_STRING "$latin1_text")
    most_answered+=("UTF8_STRING ok UTF8_STRING")
done
e2e_check "MULTIPLE with the most pairs it takes answers each" \
    multiple_is "$(printf '%s\n' "${most_answered[@]}")" "${most[@]}"
e2e_check "a request from before it owned the clipboard is refused" \
    multiple_is "MULTIPLE refused" --before UTF8_STRING "$latin1_text"
e2e_check "after all that it still serves the text" paste_is UTF8_STRING "$latin1_text"
e2e_check "it serves fenced" e2e_fenced "$keeper_pid"
# AddressSanitizer's mlock does nothing but return 0 (its interceptor; GCC
# 12's libasan checked), so a sanitized keeper's copy cannot be locked.
if ! ldd "$keeper" | grep -q libasan; then
    e2e_check "its copy is locked in memory" locked
fi
e2e_check "it ignores SIGPIPE" ignores_sigpipe
e2e_check "its window, the clipboard's owner, is named for clipboard managers" named "$(owner)"
if ((EUID == 0)); then
    e2e_check "it maps no toolkit, font, GLib, OpenGL or D-Bus library" e2e_maps_lean "$keeper_pid"
fi
e2e_copy "copied by another program"
e2e_check "another program's copy ends it" e2e_wait_for ended
e2e_check "and that program's text pastes" e2e_clipboard_is "copied by another program"

start_keeper "$wide_text"
e2e_check "a text beyond Latin-1 pastes whole" e2e_wait_for paste_is UTF8_STRING "$wide_text"
e2e_check "STRING refuses it rather than paste another text" refused STRING
e2e_check "TEXT gives it as UTF-8, and says so" \
    multiple_is $'TEXT ok UTF8_STRING\nSTRING refused' TEXT "$wide_text" STRING ""
e2e_check "it still serves after the refusals" paste_is text/plain "$wide_text"
e2e_copy "copied again"
e2e_check "another copy ends it" e2e_wait_for ended

# A user's systemd environment can carry WAYLAND_DISPLAY into an X11
# session; a launcher can leave a descriptor open (here a file, as fd 7).
# The bound of a Wayland desktop that carries the X clipboard over is 5 s:
# nothing asks this keeper for the clipboard until 3 s after it.
other=$(owner)
WAYLAND_DISPLAY=$E2E_TMP/wayland-stale start_keeper "$latin1_text" 7>>"$E2E_TMP/held"
e2e_check "with no compositor at WAYLAND_DISPLAY it takes the clipboard" \
    e2e_wait_for eval 'running && [[ $(owner) != "$other" ]]'
e2e_check "and holds it past the bound of a Wayland desktop's" owns_for 8
e2e_check "where it serves as on X11" paste_is UTF8_STRING "$latin1_text"
if ((EUID == 0)); then
    e2e_check "it holds no descriptor but its own" only_own_descriptors
fi
e2e_copy "copied again"
e2e_check "another copy ends it" e2e_wait_for ended

# The server refuses the keeper's window (the preloaded library makes its
# id one the server never gave): it ends rather than wait for the window's
# first event, which never comes.
LD_PRELOAD=$badwindow start_keeper "$latin1_text"
e2e_check "a keeper whose window the server refused ends" e2e_wait_for ended
e2e_check "and the clipboard stays another program's" e2e_clipboard_is "copied again"
running && e2e_end "$keeper_pid"

# A window sends at most PIPE_BUF bytes (4096 on Linux).
for given in "" "$(head -c 4097 /dev/zero | tr '\0' x)"; do
    start_keeper "$given"
    e2e_check "given ${#given} bytes, it ends" e2e_wait_for ended
    e2e_check "and the clipboard stays another program's" e2e_clipboard_is "copied again"
done

# X11 time is a 32-bit count of milliseconds, which wraps every 49.7 days of
# a server's life: here a server whose clock (libfaketime, ahead by as much
# as it takes) stands 10 s before the wrap when it starts, which leaves room
# for starting it and the keeper on a loaded machine.
e2e_frozen_clock
now_ms=$((${EPOCHREALTIME/./} / 1000))
ahead_ms=$(((1 << 32) - 10000 - now_ms % (1 << 32)))
mkdir "$E2E_TMP/wrapping"
printf '#!/bin/sh\nexec %s FAKETIME=+%d.%03d /usr/bin/Xvfb "$@"\n' "$(printf '%q ' "${frozen[@]}")" \
    $((ahead_ms / 1000)) $((ahead_ms % 1000)) >"$E2E_TMP/wrapping/Xvfb"
chmod +x "$E2E_TMP/wrapping/Xvfb"
e2e_stop_xvfb
PATH=$E2E_TMP/wrapping:$PATH e2e_start_xvfb
before_wrap() { (($("$convert" --time) >= 1 << 31)); }
e2e_check "the X server's clock stands before its wrap" before_wrap
e2e_copy "copied before the wrap"
other=$(owner)
start_keeper "$latin1_text"
e2e_wait_for eval 'running && [[ $(owner) != "$other" ]]' || e2e_die "the keeper took no clipboard"
e2e_check "the keeper took it before the wrap" before_wrap
e2e_check "and answers a timestamped request" \
    multiple_is "UTF8_STRING ok UTF8_STRING" UTF8_STRING "$latin1_text"
E2E_TIMEOUT=20 e2e_check "the clock wraps" e2e_wait_for eval '! before_wrap'
e2e_check "after the wrap it answers a timestamped request as before" \
    multiple_is "UTF8_STRING ok UTF8_STRING" UTF8_STRING "$latin1_text"

e2e_finish
