#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian, pedantic, on the packages: every tag fails, down to the pedantic
# ones; the overrides in debian/ say why each is there. (lintian counts an
# overridden tag that --show-overrides shows, so they are not shown here.)
#   lintian.sh quorvel_VERSION_ARCH.changes   the source and binary packages
#   lintian.sh quorvel_VERSION_ARCH.deb       the binary package alone
set -euo pipefail
what=$1
deb=$what
[[ $what != *.changes ]] || deb=$(dirname "$what")/$(basename "$what" .changes).deb

# The Standards-Version is the newest Debian 12's lintian accepts; a newer
# lintian finds it out of date, which the package, built for both, must be.
suppress=out-of-date-standards-version
# Debian 13's lintian has AppStream 1.0 validate the store metadata, which
# warns that the ids are not reverse-DNS names (the project owns no domain)
# and that no homepage is named (the project has none yet, as docs/packaging.md
# says), and reports appstream-metadata-validation-failed. Debian 12's lintian
# does not know that tag and refuses an override of it in the package. So a
# lintian that knows the tag leaves it out here, once the validator is seen to
# say exactly those two things and nothing else.
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    if command -v appstreamcli >/dev/null; then
        tree=$(mktemp -d)
        trap 'rm -rf "$tree"' EXIT
        dpkg-deb -x "$deb" "$tree"
        notes=$(appstreamcli validate-tree --no-net "$tree" 2>&1 | sed 's/^ *//' | grep -E '^[EW]:' || true)
        unknown=$(grep -vE '^W: [a-z]+:[0-9~]+: (cid-desktopapp-is-not-rdns [a-z]+|url-homepage-missing)$' \
            <<<"$notes" || true)
        [ -z "$unknown" ] || { echo "FAIL: the store metadata: $unknown"; exit 1; }
    fi
    suppress+=,appstream-metadata-validation-failed
fi
# Advice of a newer lintian (Debian testing's 2.143) that the older releases
# do not accept; the one debian/ keeps what they need:
# - package-uses-old-debhelper-compat-version (13): Debian 12's debhelper
#   13.11 offers 14 as a beta level only (13 is its highest stable one).
# - redundant-priority-optional-field: Debian 12's lintian asks for the field
#   (recommended-field).
# - redundant-rules-requires-root-no-field: "no" is the default only from
#   dpkg 1.22.13 on; Debian 12's dpkg 1.21 would build under fakeroot without
#   it, and its lintian asks for it (silent-on-rules-requiring-root).
# - upstream-metadata-file-is-missing: the file names upstream's repository
#   and bug tracker, and the project publishes neither yet (docs/packaging.md).
# They are left out here, not overridden in debian/: Debian 12's lintian
# refuses an override of a tag it does not know (alien-tag) and reports one
# it never uses (unused-override). A lintian that does not know a tag is not
# asked to leave it out, which it would refuse too.
for tag in package-uses-old-debhelper-compat-version redundant-priority-optional-field \
    redundant-rules-requires-root-no-field upstream-metadata-file-is-missing; do
    ! lintian-explain-tags "$tag" >/dev/null 2>&1 || suppress+=,$tag
done
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 \
    --suppress-tags "$suppress" "$what"
