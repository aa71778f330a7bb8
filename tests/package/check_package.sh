#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from the tree as a packager
# would, from its release tarball (scripts/dist --worktree, then
# scripts/debian-package, with the nocheck profile: the tests are not built,
# so the build without them is tried too), and checks what a user and a
# distribution would get: cmake --install's files, the package's files in
# their places, its documents and the manual pages' references to them, its
# fields and the dependencies apt will pull in, the debug symbols package and
# the source package.
#   check_package.sh SOURCE_DIR OUTDIR
set -euo pipefail
src=$1 out=$2
mkdir -p "$(dirname "$out")"
{ rm -rf "$out.dist" && "$src/scripts/dist" --worktree "$out.dist" &&
    DEB_BUILD_PROFILES=nocheck DEB_BUILD_OPTIONS=nocheck \
        "$src/scripts/debian-package" "$out.dist"/quorvel-*.tar.gz "$out"; } \
    >"$out.log" 2>&1 || { tail -n 60 "$out.log"; exit 1; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=$out/quorvel_${version}_$arch.deb dbgsym=$out/quorvel-dbgsym_${version}_$arch.deb
dsc=$out/quorvel_$version.dsc

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for file in "$deb" "$dbgsym" "$dsc" "$out/quorvel_${version}_$arch.changes"; do
    [ -f "$file" ] || { echo "FAIL: no $(basename "$file") in $out"; exit 1; }
done

# What the upstream install step puts in place, and nothing of the packaging's
# (the licence, the changelog) or compressed.
installed=$(cd "$out"/quorvel-*/obj-* && DESTDIR=$out/install cmake --install . >/dev/null &&
    cd "$out/install" && find . -type f | sed 's|^\.||' | sort)
expected=$(sort <<'LIST'
/usr/bin/generate
/usr/bin/quorvel
/usr/libexec/quorvel/quorvel-keeper
/usr/share/applications/generate.desktop
/usr/share/applications/quorvel.desktop
/usr/share/icons/hicolor/scalable/apps/generate.svg
/usr/share/icons/hicolor/scalable/apps/quorvel.svg
/usr/share/metainfo/generate.metainfo.xml
/usr/share/metainfo/quorvel.metainfo.xml
/usr/share/man/man1/generate.1
/usr/share/man/man1/quorvel.1
LIST
)
[ "$installed" = "$expected" ] || fail "cmake --install installs: $(diff <(echo "$expected") <(echo "$installed") | grep '^[<>]' | tr '\n' ' ')"
rm -rf "$out/install"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for path in $expected /usr/share/doc/quorvel/copyright /usr/share/doc/quorvel/changelog.Debian.gz \
    /usr/share/lintian/overrides/quorvel; do
    case $path in /usr/share/man/*) path=$path.gz ;; esac
    grep -qxF "$path" <<<"$files" || fail "missing $path"
done
# The licence and changelog once, as debhelper installs them, and the user's
# manual, the release notes and the security policy (compressed when large).
docs=$(grep '^/usr/share/doc/quorvel/.' <<<"$files" | sed 's/\.gz$//' | LC_ALL=C sort | tr '\n' ' ')
[ "$docs" = "/usr/share/doc/quorvel/NEWS /usr/share/doc/quorvel/SECURITY.md /usr/share/doc/quorvel/changelog.Debian /usr/share/doc/quorvel/copyright /usr/share/doc/quorvel/manual.md " ] \
    || fail "documents: $docs"
# Every document a manual page sends the reader to is there, by that name.
for page in "$src"/docs/*.1; do
    named=$(grep -o '/usr/share/doc/quorvel/[A-Za-z0-9._-]*' "$page" | sort -u)
    [ -n "$named" ] || fail "$(basename "$page") names no document in /usr/share/doc/quorvel/"
    for path in $named; do
        grep -qxF "$path" <<<"$files" || fail "$(basename "$page") names $path, which the package does not hold"
    done
done
# Nothing of the build, tests or benchmarks, and nothing outside /usr.
if grep -vE '^/(usr/((bin|libexec|share)(/.*)?)?)?$' <<<"$files" | grep -q .; then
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
# the icon theme's SVG icons: each by the package that holds the file on this
# machine, as the names differ between releases (Debian 13's 64-bit time
# transition renamed Qt's, libqt6core6 to libqt6core6t64).
package_of() { { dpkg-query -S "$1" 2>/dev/null || true; } | { grep -v '^diversion' || true; } | head -n 1 | cut -d: -f1; }
for file in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 \
    libwayland-client.so.0 libxcb.so.1 libseccomp.so.2 qt6/plugins/iconengines/libqsvgicon.so; do
    package=$(package_of "*/$file")
    [ -n "$package" ] || { fail "no installed package holds $file"; continue; }
    grep -qxF "$package" <<<"$depends" || fail "Depends lacks $package ($file): $(field Depends)"
done
# Wayland's compositor libraries are not forced on X11-only machines.
grep -qxF qt6-wayland <<<"$depends" && fail "qt6-wayland is a hard dependency"
# A font for Thai and for Devanagari, which GNOME's and Xfce's desktops lack.
[ "$(field Recommends)" = "fonts-noto-core | fonts-thai-tlwg, fonts-noto-core | fonts-lohit-deva, qt6-translations-l10n, qt6-wayland" ] \
    || fail "Recommends: $(field Recommends)"
# The newest changelog entry is this version's.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quorvel/changelog.Debian.gz | zcat)
[ "$(dpkg-parsechangelog -l- -S Version <<<"$changelog")" = "$version" ] \
    || fail "the changelog's newest entry is not version $version"
dpkg-deb -x "$deb" "$out/root"
bash "$(dirname "$0")/check_hardening.sh" "$out/root" || failures=$((failures + 1))
# The keeper, which may serve for hours, links no toolkit: XCB, wayland-client
# and libseccomp beside the C and C++ runtime.
needed=$(objdump -p "$out/root/usr/libexec/quorvel/quorvel-keeper" | awk '$1 == "NEEDED" { print $2 }')
grep -q '^libxcb\.so' <<<"$needed" || fail "the keeper links no libxcb"
other=$({ grep -vE '^lib(c|m|gcc_s|stdc\+\+|seccomp|wayland-client|xcb)\.so\.[0-9]+$' <<<"$needed" || true; } | tr '\n' ' ')
[ -z "$other" ] || fail "the keeper links $other"
rm -rf "$out/root"

# Debug symbols for each of the three programs, by build id.
debug=$(dpkg-deb -c "$dbgsym" | grep -c '/usr/lib/debug/\.build-id/.*\.debug$' || true)
[ "$debug" -eq 3 ] || fail "$debug programs' debug symbols in $(basename "$dbgsym"), not 3"
# The source package: the upstream tarball holds no debian/, which comes apart.
grep -qx 'Format: 3.0 (quilt)' "$dsc" || fail "source format: $(grep '^Format' "$dsc")"
tar -tf "$out"/quorvel_*.orig.tar.gz | grep -q '^[^/]*/debian/' && fail "debian/ in the upstream tarball"

[ "$failures" -eq 0 ] || exit 1
echo "package ok: $(basename "$deb"), $(wc -l <<<"$files") entries; $(basename "$dsc")"
