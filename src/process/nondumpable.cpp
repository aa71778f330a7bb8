// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/nondumpable.h"

#include <sys/prctl.h>
#include <sys/resource.h>

// A crash would write the memory wherever the system keeps core dumps
// (systemd-coredump keeps them on disk for days), and any process of the same
// user could read /proc/PID/mem and /proc/PID/environ or attach with ptrace.
// The kernel refuses all of that to a process that is not dumpable. The core
// limit of 0 is inherited across exec, unlike the flag, so a program started
// from here (the keeper) is covered before its own call.
void MakeNonDumpable()
{
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
}
