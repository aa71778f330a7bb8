// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper/fence.h"

#include <seccomp.h>

#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define FENCE_UNDER_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FENCE_UNDER_LSAN 1
#endif
#endif
#ifdef FENCE_UNDER_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Each release's glibc makes its own choice among a call's variants (poll or
// ppoll, read or recvmsg, exit or exit_group), and a 32-bit architecture
// has variants of its own (mmap2, fcntl64, the _time64 clocks and waits):
// all are let through. The numbers are libseccomp's table, so a name it
// lacks fails the build; one this architecture lacks (mmap2 on x86-64) is a
// pseudo number, whose rule libseccomp leaves out of this architecture's
// filter. libseccomp also turns each socket call into its socketcall form
// where an architecture has one (i386).
constexpr int Serving[] = {
    // Requests in and answers out: X11 and Wayland sockets, readers' pipes.
    // libxcb reads the rest of a long reply with recv: glibc makes that a
    // recvfrom on x86-64, but a recv of its own on i386 (socketcall's), as
    // it would send.
    SCMP_SYS(read), SCMP_SYS(readv), SCMP_SYS(recv), SCMP_SYS(recvmsg), SCMP_SYS(recvfrom),
    SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(send), SCMP_SYS(sendmsg), SCMP_SYS(sendto),
    SCMP_SYS(poll), SCMP_SYS(ppoll), SCMP_SYS(ppoll_time64), SCMP_SYS(close), SCMP_SYS(fcntl),
    SCMP_SYS(fcntl64), SCMP_SYS(shutdown),
    // libxcb's and wayland-client's locks, and the clocks of a wait.
    SCMP_SYS(futex), SCMP_SYS(futex_time64), SCMP_SYS(sched_yield), SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_gettime64), SCMP_SYS(clock_nanosleep), SCMP_SYS(clock_nanosleep_time64),
    SCMP_SYS(gettimeofday), SCMP_SYS(restart_syscall), SCMP_SYS(rt_sigreturn), SCMP_SYS(sigreturn),
    SCMP_SYS(rt_sigprocmask), SCMP_SYS(getrandom),
    // The allocator's memory, never executable (below), and the end.
    SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise), SCMP_SYS(munlock),
    SCMP_SYS(exit), SCMP_SYS(exit_group)
};

// The keeper's tests build it with a fence that ends the process instead, so
// that a call missing from the list fails them rather than pass unseen.
#ifdef QUORVEL_FENCE_KILLS
const uint32_t Refusal = SCMP_ACT_KILL_PROCESS;
#else
const uint32_t Refusal = SCMP_ACT_ERRNO(EPERM);
#endif

} // namespace

bool FenceForServing()
{
#ifdef FENCE_UNDER_LSAN
    // LeakSanitizer's check at exit stops the world with clone and ptrace,
    // which the fence refuses (a fatal error, seen with GCC 12's); checking
    // here, once, takes its place.
    __lsan_do_leak_check();
#endif
    scmp_filter_ctx fence = seccomp_init(Refusal);
    if (fence == nullptr)
        return false;
    bool made = true;
    for (const int call : Serving)
        made = made && seccomp_rule_add(fence, SCMP_ACT_ALLOW, call, 0) == 0;
    // New memory for the allocator, but no page made executable: no code a
    // request carried in could run. The protection is the third argument of
    // each, mmap2's too.
    for (const int call : { SCMP_SYS(mmap), SCMP_SYS(mmap2), SCMP_SYS(mprotect) })
        made = made
            && seccomp_rule_add(fence, SCMP_ACT_ALLOW, call, 1,
                                SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0))
                == 0;
    made = made && seccomp_load(fence) == 0;
    seccomp_release(fence);
    return made;
}
