#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A password stays in memory no longer than it must, as root finds it reading
# the program's memory region by region (memscan.py) on X11: after a press,
# before any paste, the window holds the password box's two UTF-16 copies (its
# text and the copy it draws) and no UTF-8 one; after presses, each pasted, no
# earlier password is left and the current one has at most one UTF-8 copy more
# (libxcb's output queue, which no API clears); after the close the window is
# gone and the keeper holds the password once, as UTF-8, even after pastes
# (the keeper overwrites libxcb's queue).
# Presses take turns at three lengths, since the allocator hands a freed block
# to the next allocation of its size: a password of the same length would
# take and overwrite the block an unwiped earlier one was freed in. Every
# other press, another program copies first, so the password box is the
# password's last holder when the press replaces it.
# Passwords are compared inside memscan.py, which prints only counts. Another
# user, or root without CAP_SYS_PTRACE (a container), cannot read the memory
# of a program that is not dumpable, nor is a build with AddressSanitizer's
# allocator measured: all skipped.
# Usage: memory_e2e.sh PROGRAM KEEPER CLOSEWINDOW BUTTON-X BUTTON-Y, with
# E2E_LENGTH_BOX the length box's middle ("X Y")
set -euo pipefail
source "$(dirname "$0")/harness.sh"
scanner="$(dirname "$0")/memscan.py"

e2e_keeper_test_arguments memory_e2e.sh "$@"

if ((EUID != 0)); then
    e2e_log "skipped: reading the memory of a program that is not dumpable needs root"
    exit 77
fi
# AddressSanitizer's allocator holds freed blocks back from reuse, so Qt's
# freed copies of earlier passwords, which glibc hands out again at the next
# press, stay there to be found.
if grep -q libasan < <(ldd "$program" 2>/dev/null); then
    e2e_log "skipped: built with AddressSanitizer, whose allocator keeps freed memory from reuse"
    exit 77
fi

# A block freed unwiped shows until the allocator hands it out again, which
# may be at once, so the memory is read after every press. On the build that
# did not wipe, an earlier password showed after 1 to 5 of a round's 19
# presses in each of 6 rounds (19 of 114 reads); 3 rounds, 57 reads, all miss
# a remnant that shows that often with odds of about 1 in 40,000 (0.83^57).
PRESSES=${MEMORY_PRESSES:-20}
ROUNDS=${MEMORY_ROUNDS:-3}
LENGTHS=(8 16 30)
read -r -a length_box <<<"${E2E_LENGTH_BOX:?}"

# Reads process PID's memory, runs the rest of the arguments (which may learn
# a password by pasting it, after the memory was read), then counts each of
# passwords[] in what was read: found[i] is "utf16 N utf8 M WHERE".
scan()
{
    local pid=$1 line
    shift
    coproc SCAN { exec python3 "$scanner" "$pid"; }
    if ! read -r line <&"${SCAN[0]}"; then
        local status=0
        wait "$SCAN_PID" || status=$?
        ((status == 77)) || e2e_die "the memory of process $pid could not be read"
        e2e_log "skipped: root here may not read the memory of a program that is not dumpable"
        exit 77
    fi
    "$@"
    printf '%s\n' "${passwords[@]}" >&"${SCAN[1]}"
    exec {SCAN[1]}>&-
    mapfile -t found <&"${SCAN[0]}"
    wait "$SCAN_PID" || e2e_die "the memory of process $pid could not be searched"
    ((${#found[@]} == ${#passwords[@]})) || e2e_die "memscan.py counted ${#found[@]} texts"
}

# The counts of found[i], as "UTF16 UTF8".
counts() { awk '{ print $2, $4 }' <<<"${found[$1]}"; }
# How many of the passwords before the current (last) one are found at all.
earlier_found()
{
    local i n=0 u16 u8
    for ((i = 0; i < ${#passwords[@]} - 1; i++)); do
        read -r u16 u8 < <(counts "$i")
        ((u16 + u8 == 0)) || n=$((n + 1))
    done
    echo "$n"
}
# Whether the current password has between MIN and MAX UTF-16 copies and at
# most MAX8 UTF-8 ones; at least one copy shows the memory was searched.
current_within() # MIN MAX MAX8
{
    local u16 u8
    read -r u16 u8 < <(counts $((${#passwords[@]} - 1)))
    ((u16 >= $1 && u16 <= $2 && u8 <= $3))
}
# Whether the current password is there once, as UTF-8, and never as UTF-16.
only_utf8_copy()
{
    local u16 u8
    read -r u16 u8 < <(counts $((${#passwords[@]} - 1)))
    ((u16 == 0 && u8 == 1))
}
describe() # MOMENT
{
    e2e_log "$1: earlier passwords found $(earlier_found) of $((${#passwords[@]} - 1));" \
        "the current one: ${found[-1]}"
}

# Press PRESS of the round makes a password of length LENGTHS[round + PRESS].
set_length() # PRESS
{
    length=${LENGTHS[(round + $1) % ${#LENGTHS[@]}]}
    e2e_set_length "${length_box[@]}" "$length"
}

secret_offered() { e2e_marked_secret "$(e2e_clipboard_targets)"; }
learn_password()
{
    password=$(e2e_clipboard) || e2e_die "the press put nothing on the clipboard"
    passwords+=("$password")
}
# A process that ends while the list is read is no keeper: its /proc entry goes.
keeper_pid() { e2e_keepers "$keeper" 2>/dev/null; }
no_keeper() { [[ -z $(keeper_pid) ]]; }
gone() { ! kill -0 "$1" 2>/dev/null; }

e2e_start_xvfb

for ((round = 1; round <= ROUNDS; round++)); do
    passwords=() password=
    e2e_start_program "$program"
    e2e_find_window
    window_pid=$E2E_PROGRAM_PID
    set_length 1

    # The first press, measured before anything asked for the text: TARGETS
    # tells that it is on the clipboard without converting it.
    e2e_click "${button[@]}"
    e2e_wait_for secret_offered || e2e_die "the first press put nothing on the clipboard"
    scan "$window_pid" learn_password
    ((${#password} == length)) || e2e_die "round $round: a password of ${#password} characters, not $length"
    describe "round $round, window after one press ($length characters), before any paste"
    e2e_check "round $round: before a paste, the box's two UTF-16 copies and no UTF-8 one" \
        current_within 1 2 0

    # Each further press is pasted (e2e_press_button waits for it on the
    # clipboard), then the memory read: a block freed unwiped shows until
    # something reuses it, which may already be the next press.
    remnants=0 excess=0 most16=0 most8=0
    for ((press = 2; press <= PRESSES; press++)); do
        # The window lets go of its clipboard copies; the box holds the last.
        if ((press % 2 == 1)); then
            password="copied by another program, press $press of round $round"
            e2e_copy "$password"
        fi
        set_length "$press"
        e2e_press_button "${button[@]}" "press $press of round $round"
        passwords+=("$password")
        scan "$window_pid"
        (($(earlier_found) == 0)) || remnants=$((remnants + 1))
        current_within 1 2 1 || excess=$((excess + 1))
        read -r u16 u8 < <(counts $((${#passwords[@]} - 1)))
        most16=$((u16 > most16 ? u16 : most16)) most8=$((u8 > most8 ? u8 : most8))
    done
    describe "round $round, window after $PRESSES presses, each pasted"
    e2e_log "round $round: earlier passwords found after $remnants of $((PRESSES - 1)) presses;" \
        "the current one had at most $most16 UTF-16 and $most8 UTF-8 copies after a paste," \
        "more than the box's and libxcb's after $excess presses"
    e2e_check "round $round: no earlier password is left in the window after any press" \
        test "$remnants" -eq 0
    e2e_check "round $round: after each paste, the box's copies and at most libxcb's UTF-8 one" \
        test "$excess" -eq 0

    e2e_close_window "$closewindow"
    e2e_check "round $round: the window's process is gone" gone "$window_pid"
    e2e_wait_for e2e_clipboard_is "$password" || e2e_die "the keeper does not serve the password"
    e2e_clipboard_is "$password" || e2e_die "the keeper's second paste failed"
    pid=$(keeper_pid | head -n1)
    [[ -n $pid ]] || e2e_die "no keeper after the close"
    scan "$pid"
    describe "round $round, keeper after pastes"
    e2e_check "round $round: the keeper holds only the last password" test "$(earlier_found)" -eq 0
    e2e_check "round $round: the keeper holds its one UTF-8 copy and no UTF-16 one" \
        only_utf8_copy
    e2e_copy "copied by another program, round $round"
    e2e_wait_for no_keeper || e2e_die "the keeper did not end on another copy"
done

e2e_finish
