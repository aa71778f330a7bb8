#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the copies of texts in another process's memory, read as root reads it
# through /proc/PID/mem, region by region. The memory is read first and the
# texts afterwards, one a line on stdin, so a text may be learnt (pasted) after
# the moment measured. Each text is searched in UTF-16 and UTF-8, in either
# case. Prints what was read once it is read ("read N regions, M MiB"), then
# one line a text: "utf16 N utf8 M" and where they lie; never the texts.
# Exits 77 when the memory may not be read at all.
# Usage: memscan.py PID < TEXTS
import os
import struct
import sys

PAGE = os.sysconf("SC_PAGE_SIZE")
# pagemap's flags: the page is in memory, or in swap.
PRESENT, SWAPPED = 1 << 63, 1 << 62


def written(pagemap, start, end):
    """Yields (start, end) of each run of the private region's pages that
    hold something: in memory or in swap. A page never touched reads as
    zeros, or as its file's own bytes, where no text was ever written; most
    of a Qt program's mappings (thread stacks, arenas) are such pages, so
    skipping them reads far less and finds the same copies."""
    first = start // PAGE
    count = (end - start) // PAGE
    pagemap.seek(first * 8)
    entries = struct.unpack(f"={count}Q", pagemap.read(count * 8))
    run = None
    for i, entry in enumerate(entries):
        if entry & (PRESENT | SWAPPED):
            run = i if run is None else run
        elif run is not None:
            yield start + run * PAGE, start + i * PAGE
            run = None
    if run is not None:
        yield start + run * PAGE, end


def regions(pid):
    """Yields (kind, bytes) for every region a text can have been written to."""
    with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/mem", "rb", buffering=0) as mem, \
            open(f"/proc/{pid}/pagemap", "rb", buffering=0) as pagemap:
        for line in maps:
            fields = line.split(maxsplit=5)
            start, end = (int(x, 16) for x in fields[0].split("-"))
            perms = fields[1]
            name = fields[5].strip() if len(fields) > 5 else ""
            # Code and constants of files were never written at run time;
            # [vvar] and [vsyscall] are the kernel's and cannot be read.
            if "r" not in perms or name in ("[vvar]", "[vvar_vclock]", "[vsyscall]"):
                continue
            if name.startswith("/") and "w" not in perms:
                continue
            # Another process's writes reach a shared page without this one's
            # touching it: those are read whole.
            runs = [(start, end)] if "s" in perms else written(pagemap, start, end)
            parts = []
            try:
                for run_start, run_end in runs:
                    mem.seek(run_start)
                    parts.append(mem.read(run_end - run_start))
            except OSError:
                continue
            # Runs apart stay apart: no text, in either encoding, holds 0xff.
            data = b"\xff".join(parts)
            if name in ("[heap]", "[stack]"):
                kind = name[1:-1]
            elif name == "":
                kind = "anonymous"
            elif name.startswith("/dev/shm") or name.startswith("/memfd:"):
                kind = "shared"
            else:
                kind = "file"
            # ASCII case only: the texts are ASCII, and so is the 0 byte of
            # their UTF-16 code units.
            yield kind, data.lower()


def main():
    try:
        memory = list(regions(int(sys.argv[1])))
    except PermissionError:
        # Root without CAP_SYS_PTRACE (a container's default) may not read a
        # process that is not dumpable.
        print("the process's memory may not be read here (no CAP_SYS_PTRACE)", file=sys.stderr)
        sys.exit(77)
    size = sum(len(data) for _, data in memory) / 2**20
    print(f"read {len(memory)} regions, {size:.1f} MiB", flush=True)
    for line in sys.stdin:
        text = line.rstrip("\n").lower()
        counts = {}
        for encoding, name in (("utf-16-le", "utf16"), ("utf-8", "utf8")):
            pattern = text.encode(encoding)
            for kind, data in memory:
                found = data.count(pattern) if pattern else 0
                if found:
                    counts.setdefault(name, {}).setdefault(kind, 0)
                    counts[name][kind] += found
        total = {name: sum(counts.get(name, {}).values()) for name in ("utf16", "utf8")}
        where = " ".join(
            f"{name}:{kind}={n}" for name, kinds in counts.items() for kind, n in kinds.items()
        )
        print(f"utf16 {total['utf16']} utf8 {total['utf8']} {where}".rstrip(), flush=True)


main()
