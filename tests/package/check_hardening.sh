#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs of an unpacked package carry the protections of Debian's
# hardening flags, and nothing the package does not need:
#   check_hardening.sh ROOT
# ROOT is where the package was unpacked (dpkg-deb -x). Debian 12's
# dpkg-buildflags does not turn on control-flow protection (13's does), so
# that is not asked for. Fortify Source checks a call only where the compiler
# knows the buffer's size: the keeper's read() goes past an offset known only
# at run time (debian/quorvel.lintian-overrides says more), and the windows'
# memcpy, memmove and memset come from Qt's and the standard library's
# containers, which size their buffers at run time. So the programs keep those
# plain calls; that Fortify Source is on shows in the keeper's checked calls
# (__explicit_bzero_chk), built with the same flags as every program.
set -euo pipefail
root=${1:?usage: check_hardening.sh ROOT}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in usr/bin/generate usr/bin/quorvel usr/libexec/quorvel/quorvel-keeper; do
    path=$root/$program
    [ -f "$path" ] || { fail "no $program"; continue; }
    description=$(file "$path")
    grep -q 'ELF 64-bit LSB pie executable' <<<"$description" || fail "$program is no PIE executable"
    grep -q 'not stripped' <<<"$description" && fail "$program not stripped"
    symbols=$(nm -D "$path") dynamic=$(readelf -dW "$path")
    grep -q __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector"
    grep -q GNU_RELRO <<<"$(readelf -lW "$path")" || fail "$program has no read-only relocations"
    grep -qE 'FLAGS.*(BIND_NOW| NOW)' <<<"$dynamic" || fail "$program binds lazily"
    grep -qE 'RPATH|RUNPATH' <<<"$dynamic" && fail "$program has a RUNPATH"
    [[ $(readelf -SW "$path") == *" .comment "* ]] && fail "$program has a .comment section"
done
grep -q '_chk@' <<<"$(nm -D "$root/usr/libexec/quorvel/quorvel-keeper")" \
    || fail "the keeper calls no checked function: Fortify Source is off"

[ "$failures" -eq 0 ] || exit 1
echo "hardening ok"
