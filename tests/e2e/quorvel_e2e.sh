#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first edition on a real X server: the keyboard and mouse reach the
# controls, and every press puts a password on the clipboard that another
# program can paste. Usage: quorvel_e2e.sh PATH-TO-quorvel BUTTON-X BUTTON-Y
set -euo pipefail
# Ranges in the checks below compare code points.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/harness.sh"

program=${1:?usage: quorvel_e2e.sh PATH-TO-quorvel BUTTON-X BUTTON-Y}
button=("${2:?}" "${3:?}")

# Window coordinates of points on the other controls, from the window's layout.
any_character=(40 80)
these_characters=(40 96)
chars_box=(152 113)
lowercase=(40 144)
uppercase=(40 160)
length_box=(220 161)

# Password checks: they take the password as an argument and print nothing.
one_of() { [[ $1 == "$2" || $1 == "$3" ]]; }

set_length() { e2e_set_length "${length_box[@]}" "$1"; }

press_button()
{
    e2e_click "${button[@]}"
    e2e_wait_clipboard_change "$1"
}

e2e_start_xvfb
e2e_start_program "$program"
e2e_find_window "Quorvel!"

geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
e2e_check "window is 305 x 224" grep -q 'Geometry: 305x224' <<<"$geometry"

# The keyboard alone: Shift+Tab from the password box reaches the button, and
# the focus stays there after each press, so Space again and again, then
# Return, each give a new password from the same settings.
e2e_key shift+Tab
password=
for key in space space space Return; do
    e2e_key "$key"
    password=$(e2e_wait_clipboard_change "$password") || e2e_die "no new password after $key"
    e2e_check "$key on the button gives a default password" e2e_only_from "$password" 'a-vx-z0-9'
    e2e_check "$key on the button gives 8 characters" e2e_has_length "$password" 8
done
targets=$(e2e_clipboard_targets)
e2e_check "clipboard offers plain text" e2e_plain_text "$targets"
e2e_check "clipboard marks the password as a secret" e2e_marked_secret "$targets"

e2e_check_empty_press "${length_box[@]}" "${button[@]}"
password=$(e2e_clipboard)

# Letters, a sign and a space are refused; the third digit is beyond the limit.
set_length "1a-2 3"
password=$(press_button "$password")
e2e_check "typed length keeps only its first two digits" e2e_has_length "$password" 12

e2e_click "${uppercase[@]}"
e2e_click "${lowercase[@]}"
password=$(press_button "$password")
e2e_check "UPPERCASE alone gives capitals and digits" e2e_only_from "$password" 'A-VX-Z0-9'

# No cap of 30 in this edition, and no rule against repeats with any character.
e2e_click "${any_character[@]}"
set_length 99
password=$(press_button "$password")
e2e_check "length 99 gives 99 characters" e2e_has_length "$password" 99
e2e_check "any character means printable ASCII" e2e_only_from "$password" ' -~'

# A pasted length that is no number: no new draw; the previous password, 99
# random characters, is copied again.
e2e_copy ab
e2e_click "${length_box[@]}"
e2e_key ctrl+a ctrl+v
again=$(press_button "ab") || again=
e2e_check "a length that does not convert copies the previous password again" e2e_same "$again" "$password"

# Both cases and only "x": x and X once each, then nothing more fits.
e2e_click "${these_characters[@]}"
e2e_click "${chars_box[@]}"
e2e_key ctrl+a BackSpace
e2e_type "x"
e2e_click "${lowercase[@]}"
set_length 8
password=$(press_button "$password")
e2e_check "x in both cases, once each, and no more" one_of "$password" "xX" "Xx"

e2e_check "the program carries its version information" \
    grep -aqF "${E2E_VERSION_INFO:?}" "$program"

e2e_finish
