#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The store metadata of both editions as GNOME Software and KDE Discover read
# it: valid even to the pedantic validator, and each edition described in its
# own words.
#   check_metadata.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The notes the validator may give, and why:
# - the ids are the programs' names: the project owns no domain to build a
#   reverse-DNS id from;
# - AppStream 0.16 (Debian 12) does not know <developer> yet, which AppStream
#   1.0 (Debian 13) reads; 0.16 reads the <developer_name> beside it, which
#   1.0 calls deprecated;
# - the project has no homepage yet (docs/packaging.md says so), and AppStream 1.0
#   asks for one; an invented address would send users nowhere.
known='^(W|I): [a-z]+:[0-9~]+: (cid-desktopapp-is-not-rdns [a-z]+|unknown-tag developer|developer-name-tag-deprecated|url-homepage-missing)$'
summaries=() comments=()
for edition in generate quorvel; do
    metainfo=$build/src/$edition/$edition.metainfo.xml
    desktop=$src/src/$edition/data/$edition.desktop
    notes=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 | grep -E '^[EWIP]:' || true)
    unknown=$(grep -vE "$known" <<<"$notes" || true)
    [ -z "$unknown" ] || fail "$edition metainfo: $unknown"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
        || fail "$edition metainfo has no project licence"
    summaries+=("$(sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p' "$metainfo")")
    comments+=("$(sed -n 's/^Comment=//p' "$desktop")")
    # Every language the windows speak, in the menu and in the store too.
    for ts in "$src"/translations/quorvel_*.ts; do
        lang=${ts##*/quorvel_} lang=${lang%.ts}
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$desktop" || fail "$edition desktop entry has no $key[$lang]"
        done
        for tag in summary p; do
            grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "$edition metainfo has no $tag in $lang"
        done
    done
    # Hints too, such as a comment that repeats the generic name.
    hints=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$hints" ] || fail "$hints"
done
[ "${summaries[0]}" != "${summaries[1]}" ] || fail "both editions have the summary ${summaries[0]}"
[ "${comments[0]}" != "${comments[1]}" ] || fail "both editions have the comment ${comments[0]}"

[ "$failures" -eq 0 ] || exit 1
echo "store metadata ok: ${summaries[*]}"
