#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Either edition on a real X server: the keyboard and mouse reach the
# controls, and every press puts a password on the clipboard that another
# program can paste. What the editions do alike is checked alike; where they
# differ, each gets its own steps.
# Usage: window_e2e.sh generate|quorvel PROGRAM BUTTON-X BUTTON-Y
set -euo pipefail
# Ranges in the checks below compare code points.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/harness.sh"

usage="usage: window_e2e.sh generate|quorvel PROGRAM BUTTON-X BUTTON-Y"
edition=${1:?$usage}
program=${2:?$usage}
button=("${3:?$usage}" "${4:?$usage}")

# The window's size and points on its other controls, from its layout.
case $edition in
    generate)
        size=(326 239) password_box=(116 35) any_character=(60 86) these_characters=(60 103)
        chars_box=(116 121) lowercase=(40 154) uppercase=(40 171) length_box=(228 172) ;;
    quorvel)
        size=(305 224) any_character=(40 80) these_characters=(40 96)
        chars_box=(152 113) lowercase=(40 144) uppercase=(40 160) length_box=(220 161) ;;
    *) e2e_die "$usage" ;;
esac

# The main edition never repeats a character, in either case.
no_repeat_ignoring_case()
{
    local lower=${1,,} i
    for ((i = 0; i < ${#lower}; i++)); do
        [[ ${lower:i+1} != *"${lower:i:1}"* ]] || return 1
    done
}
check_no_repeat()
{
    [[ $edition != generate ]] || e2e_check "$1 repeats no character" no_repeat_ignoring_case "$password"
}

one_of() { [[ $1 == "$2" || $1 == "$3" ]]; }

set_length() { e2e_set_length "${length_box[@]}" "$1"; }
press_button() { e2e_press_button "${button[@]}" "$1"; }

e2e_start_xvfb
e2e_start_program "$program"
e2e_find_window "Quorvel!"
e2e_check_window_size "${size[@]}"

# The keyboard alone. The main edition's focus starts on the button; the
# first edition's starts on the password box, after the button, so Shift+Tab
# reaches it. The focus stays on the button after each press, so Space again
# and again, then Return, each give a new password from the same settings.
[[ $edition != quorvel ]] || e2e_key shift+Tab
password=
for key in space space space Return; do
    e2e_key "$key"
    password=$(e2e_wait_clipboard_change "$password") || e2e_die "no new password after $key"
    e2e_check "$key on the button gives a default password" e2e_only_from "$password" 'a-vx-z0-9'
    e2e_check "$key on the button gives 8 characters" e2e_has_length "$password" 8
    check_no_repeat "the default password after $key"
done
targets=$(e2e_clipboard_targets)
e2e_check "clipboard offers plain text" e2e_plain_text "$targets"
e2e_check "clipboard marks the password as a secret" e2e_marked_secret "$targets"

e2e_check_empty_press "${length_box[@]}" "${button[@]}"
password=$(e2e_clipboard)

# Letters, a sign and a space are refused; the third digit is beyond the limit.
set_length "1a-2 3"
press_button "typing a length"
e2e_check "typed length keeps only its first two digits" e2e_has_length "$password" 12

e2e_click "${uppercase[@]}"
e2e_click "${lowercase[@]}"
press_button "ticking UPPERCASE only"
e2e_check "UPPERCASE alone gives capitals and digits" e2e_only_from "$password" 'A-VX-Z0-9'
e2e_check "UPPERCASE password still has 12 characters" e2e_has_length "$password" 12

# The main edition caps the length at 30; the first edition has no cap and
# repeats freely with any character.
e2e_click "${any_character[@]}"
set_length 99
press_button "choosing any character"
if [[ $edition == generate ]]; then
    e2e_check "length 99 becomes 30" e2e_has_length "$password" 30
else
    e2e_check "length 99 gives 99 characters" e2e_has_length "$password" 99
fi
e2e_check "any character means printable ASCII" e2e_only_from "$password" ' -~'
check_no_repeat "the any-character password"

if [[ $edition == generate ]]; then
    # Back to a list: the chars box is editable again and its text is used.
    e2e_click "${these_characters[@]}"
    e2e_click "${chars_box[@]}"
    e2e_key ctrl+a BackSpace
    e2e_type "xyz"
    set_length 8
    press_button "listing three characters"
    e2e_check "three allowed characters shrink the length to 3" e2e_has_length "$password" 3
    e2e_check "the password uses exactly the allowed characters" e2e_only_from "$password" 'XYZ'
    check_no_repeat "the password of three"

    # Typing, Backspace and Delete change nothing in the password box. Copying
    # all but its last character proves the copy happened and shows the text.
    e2e_click "${password_box[@]}"
    e2e_key Home
    e2e_type "qq"
    e2e_key BackSpace Delete Home shift+End shift+Left ctrl+c
    copied=$(e2e_wait_clipboard_change "$password") || copied=
    e2e_check "the password box refuses typing" e2e_same "$copied" "${password:0:${#password}-1}"
else
    # A pasted length that is no number: no new draw; the previous password,
    # 99 random characters, is copied again.
    e2e_copy ab
    e2e_click "${length_box[@]}"
    e2e_key ctrl+a ctrl+v
    e2e_click "${button[@]}"
    again=$(e2e_wait_clipboard_change ab) || again=
    e2e_check "a length that does not convert copies the previous password again" \
        e2e_same "$again" "$password"

    # Both cases and only "x": x and X once each, then nothing more fits.
    e2e_click "${these_characters[@]}"
    e2e_click "${chars_box[@]}"
    e2e_key ctrl+a BackSpace
    e2e_type "x"
    e2e_click "${lowercase[@]}"
    set_length 8
    press_button "listing x alone"
    e2e_check "x in both cases, once each, and no more" one_of "$password" xX Xx
fi

e2e_check_version_info "$program"

e2e_finish
