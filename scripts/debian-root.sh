# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a fresh, minimal Debian system of a named
# release (bookworm, trixie) in a folder: what a new user's machine starts as.
# The caller sets `set -euo pipefail`; every mount made here is undone when the
# script exits, however it ends.

debian_root_mounts=()
debian_root_unmount() {
    local i
    for ((i = ${#debian_root_mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${debian_root_mounts[i]}" 2>/dev/null || true
    done
    debian_root_mounts=()
}
trap debian_root_unmount EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# This machine's mirror, so the root installs from the same archive.
debian_root_mirror() {
    local mirror
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

# Removes a root left by an earlier run; never crosses into a mount that an
# interrupted run may have left behind (its /dev is the machine's own).
debian_root_remove() {
    local root=$1
    [ -e "$root" ] || return 0
    if findmnt -rn -o TARGET | grep -qE "^$root(/|\$)"; then
        findmnt -rn -o TARGET | grep -E "^$root(/|\$)" | sort -r | xargs -r -n1 umount -l
    fi
    rm -rf --one-file-system "$root"
}

# debian_root_create RELEASE ROOT LOG [PACKAGE,...] [ARCH]: a minbase root
# whose apt sources are this machine's with the suites renamed to RELEASE
# (security updates included), so both releases come from one configured
# archive; of this machine's architecture unless ARCH is given (i386).
debian_root_create() {
    local release=$1 root=$2 log=$3 include=${4:-} arch=${5:-} here f script
    [ "$(id -u)" -eq 0 ] || { echo "debootstrap and chroot need root" >&2; return 1; }
    here=$(. /etc/os-release && echo "$VERSION_CODENAME")
    debian_root_remove "$root"
    mkdir -p "$(dirname "$root")"
    # Debian 12's debootstrap has no script for a release named after it
    # (forky): the testing suite bootstraps as sid does.
    script=
    [ -e "/usr/share/debootstrap/scripts/$release" ] || script=/usr/share/debootstrap/scripts/sid
    debootstrap --variant=minbase ${arch:+--arch=$arch} ${include:+--include=$include} "$release" "$root" \
        "$(debian_root_mirror)" $script >"$log" 2>&1 || { tail -n 20 "$log" >&2; return 1; }
    rm -f "$root/etc/apt/sources.list"
    for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
        [ -f "$f" ] || continue
        sed "s/\\b$here\\b/$release/g" "$f" >"$root/etc/apt/${f#/etc/apt/}"
    done
    # An archive that mirrors a moving suite at one day (a snapshot, as this
    # machine's mirror serves Debian testing) signs a Release file whose
    # Valid-Until passes while it is still what the archive holds, and apt
    # then refuses every package. The root takes it, signatures still checked.
    if debian_root_expired "$root"; then
        echo "debian-root: $release's Release file is past its Valid-Until; taken as a snapshot" >&2
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/50snapshot-archive"
    fi
    # A machine of its own, so apt and hostname lookups behave as on one.
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# Whether the Release file debootstrap fetched into ROOT names a Valid-Until
# that has passed.
debian_root_expired() {
    local until f
    for f in "$1"/var/lib/apt/lists/*_InRelease "$1"/var/lib/apt/lists/*_Release; do
        [ -f "$f" ] || continue
        until=$(sed -n 's/^Valid-Until: //p' "$f" | head -n1)
        [ -n "$until" ] && [ "$(date -d "$until" +%s)" -lt "$(date +%s)" ] && return 0
    done
    return 1
}

# The kernel's file systems, as a booted system has them; sway needs /dev/shm.
# The root is a mount of its own first, as a booted system's / is: unshare
# --mount (the Orca tests' PID namespace) cannot change the propagation of a
# / that is only a folder.
debian_root_mount() {
    local root=$1 fs
    mount --bind "$root" "$root"
    debian_root_mounts+=("$root")
    for fs in proc sys dev dev/pts dev/shm; do
        mkdir -p "$root/$fs"
        mount --bind "/$fs" "$root/$fs"
        debian_root_mounts+=("$root/$fs")
    done
}

# debian_root_run ROOT COMMAND...: as root in the fresh system, with only the
# environment a login there would give.
debian_root_run() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
