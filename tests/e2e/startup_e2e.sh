#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a window brings along to start, on a real X server: its icon offers
# pictures for a title bar and a task switcher at 1x and 2x, and drawing it
# and the window loaded no image plugin (no SVG, no JPEG code). The window is
# not dumpable, so only root may read which files it has mapped; the dynamic
# loader says what it loaded (LD_DEBUG) for any user. Usage: startup_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/harness.sh"

program=${1:?usage: startup_e2e.sh PROGRAM}

# The window's _NET_WM_ICON as its pictures' widths, one a line, sorted: the
# property is width, height, then width x height pixels, for each picture.
icon_widths()
{
    xprop -id "$E2E_WINDOW" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON \
        | awk -F'[=,]' 'NF > 2 { for (i = 2; i + 1 <= NF; i += 2 + $i * $(i + 1)) print $i + 0 }' \
        | sort -n
}
# The icon is set once the event loop runs, a moment after the window maps.
has_icon() { [[ -n $(icon_widths) ]]; }
widths_are() { [[ $(tr '\n' ' ' <<<"$1") == "$2 " ]]; }
has_width() { grep -qx "$2" <<<"$1"; }

# Starts the program with QT_SCALE_FACTOR=$1 and sets widths.
start_at_scale()
{
    e2e_start_program "$(command -v env)" QT_SCALE_FACTOR="$1" LD_DEBUG=libs \
        LD_DEBUG_OUTPUT="$E2E_TMP/loader" "$program"
    e2e_find_window
    e2e_wait_for has_icon || e2e_die "no window icon at scale $1"
    widths=$(icon_widths)
}

e2e_start_xvfb

# At 2x a title bar's 16 px take 32, a task switcher's 64 px take 128.
start_at_scale 2
e2e_check "at 2x the icon has a 32 px picture" has_width "$widths" 32
e2e_check "at 2x the icon has a 128 px picture" has_width "$widths" 128
e2e_stop_program

start_at_scale 1
e2e_check "at 1x the icon has its 16, 24, 32, 48, 64 and 128 px pictures" \
    widths_are "$widths" "16 24 32 48 64 128"

# Every object the loader brought in, by its path: those it initialised,
# plugins included, and those it found for a name.
mapped=$(grep -ohE '(calling init: |trying file=)/[^ ]+' "$E2E_TMP/loader.$E2E_PROGRAM_PID" \
    | sed -E 's/^(calling init: |trying file=)//' | sort -u) || mapped=
[[ -n $mapped ]] || e2e_die "the loader reported nothing"
# Qt's plugin folder, asked of the window itself: where its platform plugin
# came from.
platform_plugin=$(grep -m1 '/platforms/[^/]*\.so$' <<<"$mapped") || e2e_die "no platform plugin mapped"
plugins=${platform_plugin%/platforms/*}
# Without them installed nothing below could fail.
image_plugins_installed() { compgen -G "$plugins/imageformats/*.so" >/dev/null; }
e2e_check "image plugins are installed for the window to pass over" image_plugins_installed
no_image_plugin() { ! grep -qF -e "$plugins/imageformats/" -e "$plugins/iconengines/" <<<"$mapped"; }
e2e_check "no image format or icon engine plugin is mapped" no_image_plugin
no_svg_or_jpeg() { ! grep -qE '/lib(Qt6Svg|jpeg)\.so' <<<"$mapped"; }
e2e_check "no SVG or JPEG library is mapped" no_svg_or_jpeg
e2e_finish
