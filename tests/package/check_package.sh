#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the current build and checks what a user
# would get: the files in their places and the dependencies apt will pull in.
#   check_package.sh CPackConfig.cmake OUTDIR VERSION
set -euo pipefail
config=$1 out=$2 version=$3

rm -rf "$out"
umask 022 # as make package does
cpack --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb=$out/quorvel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package in $out"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for path in /usr/bin/generate /usr/bin/quorvel /usr/libexec/quorvel/quorvel-keeper \
    /usr/share/applications/generate.desktop /usr/share/applications/quorvel.desktop \
    /usr/share/icons/hicolor/scalable/apps/generate.svg \
    /usr/share/icons/hicolor/scalable/apps/quorvel.svg \
    /usr/share/metainfo/generate.metainfo.xml /usr/share/metainfo/quorvel.metainfo.xml \
    /usr/share/doc/quorvel/copyright /usr/share/doc/quorvel/changelog.gz \
    /usr/share/man/man1/generate.1.gz /usr/share/man/man1/quorvel.1.gz; do
    grep -qxF "$path" <<<"$files" || fail "missing $path"
done
# Nothing of the build, tests or benchmarks, and nothing outside /usr.
if grep -vE '^/usr/((bin|libexec|share)(/.*)?)?$' <<<"$files" | grep -q .; then
    fail "files outside /usr/bin, /usr/libexec, /usr/share"
fi
grep -qE 'tst_|bench|e2e_|fuzz' <<<"$files" && fail "test or benchmark files packaged"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Section)" = utils ] || fail "section $(field Section)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "description too short"
# Package names alone, one a line, without their version conditions.
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
# Found by dpkg-shlibdeps from the binaries, plus the icon engine Qt loads for
# the icon theme's SVG icons: each by the package that holds the file on this machine, as the
# names differ between releases (Debian 13's 64-bit time transition renamed
# Qt's, libqt6core6 to libqt6core6t64).
package_of() { { dpkg-query -S "$1" 2>/dev/null || true; } | { grep -v '^diversion' || true; } | head -n 1 | cut -d: -f1; }
for file in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 \
    libwayland-client.so.0 qt6/plugins/iconengines/libqsvgicon.so; do
    package=$(package_of "*/$file")
    [ -n "$package" ] || { fail "no installed package holds $file"; continue; }
    grep -qxF "$package" <<<"$depends" || fail "Depends lacks $package ($file): $(field Depends)"
done
# Wayland's compositor libraries are not forced on X11-only machines.
grep -qxF qt6-wayland <<<"$depends" && fail "qt6-wayland is a hard dependency"
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(field Recommends)"
# The newest changelog entry is this version's.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quorvel/changelog.gz | zcat)
[ "$(dpkg-parsechangelog -l- -S Version <<<"$changelog")" = "$(field Version)" ] \
    || fail "the changelog's newest entry is not version $(field Version)"
dpkg-deb -x "$deb" "$out/root"
bash "$(dirname "$0")/check_hardening.sh" "$out/root" || failures=$((failures + 1))
rm -rf "$out/root"

[ "$failures" -eq 0 ] || exit 1
echo "package ok: $(basename "$deb"), $(wc -l <<<"$files") entries"
