#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main edition on a real X server: the keyboard and mouse reach the
# controls, and every press puts a password on the clipboard that another
# program can paste. Usage: generate_e2e.sh PATH-TO-generate BUTTON-X BUTTON-Y
set -euo pipefail
# Ranges in the checks below compare code points.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/harness.sh"

program=${1:?usage: generate_e2e.sh PATH-TO-generate BUTTON-X BUTTON-Y}
button=("${2:?}" "${3:?}")

# Window coordinates of the other controls' middles, from the window's layout.
any_character=(60 86)
these_characters=(60 103)
chars_box=(116 121)
lowercase=(40 154)
uppercase=(40 171)
length_box=(228 172)
password_box=(116 35)

# Password checks: they take the password as an argument and print nothing.
no_repeat_ignoring_case()
{
    local lower=${1,,} i
    for ((i = 0; i < ${#lower}; i++)); do
        [[ ${lower:i+1} != *"${lower:i:1}"* ]] || return 1
    done
}

set_length() { e2e_set_length "${length_box[@]}" "$1"; }

# Presses the button and sets password to what it put on the clipboard; STEP
# names the step in the message when nothing new arrives.
press_button()
{
    e2e_click "${button[@]}"
    password=$(e2e_wait_clipboard_change "$password") \
        || e2e_die "no new password on the clipboard after: $1"
}

e2e_start_xvfb
e2e_start_program "$program"
e2e_find_window "Quorvel!"

geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
e2e_check "window is 326 x 239" grep -q 'Geometry: 326x239' <<<"$geometry"

# The focus starts on the button, so Space generates at once.
e2e_key space
password=$(e2e_wait_clipboard_change "") || e2e_die "Space on the start-up focus put nothing on the clipboard"
e2e_check "default password has 8 characters" e2e_has_length "$password" 8
e2e_check "default password is lowercase letters without w, and digits" e2e_only_from "$password" 'a-vx-z0-9'
e2e_check "default password repeats no character" no_repeat_ignoring_case "$password"
targets=$(e2e_clipboard_targets)
e2e_check "clipboard offers plain text" e2e_plain_text "$targets"
e2e_check "clipboard marks the password as a secret" e2e_marked_secret "$targets"

# The keyboard alone: the focus stays on the button after each press, so
# Space again and again, then Return, each give a new password from the same
# settings.
for key in space space Return; do
    e2e_key "$key"
    password=$(e2e_wait_clipboard_change "$password") || e2e_die "no new password after $key"
    e2e_check "$key on the button gives a default password" e2e_only_from "$password" 'a-vx-z0-9'
    e2e_check "$key on the button gives 8 characters" e2e_has_length "$password" 8
done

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

e2e_click "${any_character[@]}"
set_length 99
press_button "choosing any character"
e2e_check "length 99 becomes 30" e2e_has_length "$password" 30
e2e_check "any character means printable ASCII" e2e_only_from "$password" ' -~'
e2e_check "any-character password repeats no character" no_repeat_ignoring_case "$password"

# Back to a list: the chars box is editable again and its text is used.
e2e_click "${these_characters[@]}"
e2e_click "${chars_box[@]}"
e2e_key ctrl+a BackSpace
e2e_type "xyz"
set_length 8
press_button "listing three characters"
e2e_check "three allowed characters shrink the length to 3" e2e_has_length "$password" 3
e2e_check "the password uses exactly the allowed characters" e2e_only_from "$password" 'XYZ'
e2e_check "the password repeats none of them" no_repeat_ignoring_case "$password"

# Typing, Backspace and Delete change nothing in the password box. Copying
# all but its last character proves the copy happened and shows the text.
e2e_click "${password_box[@]}"
e2e_key Home
e2e_type "qq"
e2e_key BackSpace Delete Home shift+End shift+Left ctrl+c
copied=$(e2e_wait_clipboard_change "$password") || copied=
e2e_check "the password box refuses typing" e2e_same "$copied" "${password:0:${#password}-1}"

e2e_check "the program carries its version information" \
    grep -aqF "${E2E_VERSION_INFO:?}" "$program"

e2e_finish
