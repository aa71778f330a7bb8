#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keeper alone on X11, given a text on its stdin as a window gives it (a
# fixed text here, not a password): it owns CLIPBOARD with exactly its
# targets, answers each as ICCCM asks (STRING in Latin-1 or refused, TEXT in
# whichever of the two holds the text, MULTIPLE pair by pair, a target it
# does not offer and a request from before it owned the selection refused),
# keeps serving after every answer and refusal, and ends at once when another
# program copies. Nothing, or more than a window sends, and it serves nothing.
# Usage: keeper_e2e.sh KEEPER CONVERT
set -euo pipefail
source "$(dirname "$0")/harness.sh"
keeper=${1:?usage: keeper_e2e.sh KEEPER CONVERT} convert=${2:?usage: keeper_e2e.sh KEEPER CONVERT}
# Texts compared byte for byte, Latin-1 ones too.
export LC_ALL=C

latin1_text='Grüße, À-ÿ 42'
wide_text='naïve → € 鍵'
targets=$'text/plain\nUTF8_STRING\nSTRING\nTEXT\nx-kde-passwordManagerHint\nTARGETS\nMULTIPLE\nTIMESTAMP'

keeper_pid=
start_keeper() # TEXT
{
    printf '%s' "$1" | "$keeper" >"$E2E_TMP/keeper.out" &
    keeper_pid=$!
}
running() { kill -0 "$keeper_pid" 2>/dev/null; }
ended() { ! running; }
paste_is() { [[ $(xclip -o -selection clipboard -t "$1" 2>/dev/null) == "$2" ]]; }
refused() { ! xclip -o -selection clipboard -t "$1" >/dev/null 2>&1; }
in_latin1() { iconv -f UTF-8 -t LATIN1 <<<"$1" | head -c -1; }
# e2e_convert's report for targets asked together with MULTIPLE.
multiple_is() # EXPECTED-REPORT [--before] TARGET EXPECTED...
{
    local expected=$1 report
    shift
    report=$("$convert" "$@") || return 1
    [[ $report == "$expected" ]] || { e2e_log "MULTIPLE answered: $(tr '\n' ';' <<<"$report")"; return 1; }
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
e2e_check "TIMESTAMP is answered" e2e_wait_for eval 'xclip -o -selection clipboard -t TIMESTAMP >/dev/null 2>&1'
for target in text/html image/png SAVE_TARGETS; do
    e2e_check "$target, not offered, is refused" refused "$target"
done
e2e_check "MULTIPLE answers each pair, refusing what is not offered" \
    multiple_is $'UTF8_STRING ok UTF8_STRING\nimage/png refused\nx-kde-passwordManagerHint ok x-kde-passwordManagerHint\nSTRING ok STRING' \
    UTF8_STRING "$latin1_text" image/png "" x-kde-passwordManagerHint secret \
    STRING "$(in_latin1 "$latin1_text")"
e2e_check "a MULTIPLE inside MULTIPLE is refused, the rest answered" \
    multiple_is $'MULTIPLE refused\ntext/plain ok text/plain' MULTIPLE "" text/plain "$latin1_text"
e2e_check "a request from before it owned the clipboard is refused" \
    multiple_is "MULTIPLE refused" --before UTF8_STRING "$latin1_text"
e2e_check "after all that it still serves the text" paste_is UTF8_STRING "$latin1_text"
e2e_check "it serves fenced" e2e_fenced "$keeper_pid"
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

# A window sends at most PIPE_BUF bytes (4096 on Linux).
for given in "" "$(head -c 4097 /dev/zero | tr '\0' x)"; do
    start_keeper "$given"
    e2e_check "given ${#given} bytes, it ends" e2e_wait_for ended
    e2e_check "and the clipboard stays another program's" e2e_clipboard_is "copied again"
done

e2e_finish
