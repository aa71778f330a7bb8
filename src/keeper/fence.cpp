// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper/fence.h"

#include <seccomp.h>

#include <cerrno>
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

// By name, as each release's glibc makes its own choice among a call's
// variants (poll or ppoll, read or recvmsg, exit or exit_group): whichever
// it makes is let through. Names this kernel's table lacks are skipped.
constexpr const char *Serving[] = {
    // Requests in and answers out: X11 and Wayland sockets, readers' pipes.
    "read", "readv", "recvmsg", "recvfrom", "write", "writev", "sendmsg", "sendto", "poll", "ppoll",
    "close", "fcntl", "shutdown",
    // libxcb's and wayland-client's locks, and the clocks of a wait.
    "futex", "sched_yield", "clock_gettime", "clock_nanosleep", "gettimeofday", "restart_syscall",
    "rt_sigreturn", "rt_sigprocmask", "getrandom",
    // The allocator's memory, never executable (below), and the end.
    "brk", "munmap", "mremap", "madvise", "munlock", "exit", "exit_group"
};

} // namespace

bool FenceForServing()
{
#ifdef FENCE_UNDER_LSAN
    // LeakSanitizer's check at exit stops the world with clone and ptrace,
    // which the fence refuses (a fatal error, seen with GCC 12's); checking
    // here, once, takes its place.
    __lsan_do_leak_check();
#endif
    scmp_filter_ctx fence = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (fence == nullptr)
        return false;
    bool made = true;
    for (const char *name : Serving) {
        const int call = seccomp_syscall_resolve_name(name);
        if (call != __NR_SCMP_ERROR)
            made = made && seccomp_rule_add(fence, SCMP_ACT_ALLOW, call, 0) == 0;
    }
    // New memory for the allocator, but no page made executable: no code a
    // request carried in could run.
    for (const int call : { SCMP_SYS(mmap), SCMP_SYS(mprotect) })
        made = made
            && seccomp_rule_add(fence, SCMP_ACT_ALLOW, call, 1,
                                SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0))
                == 0;
    made = made && seccomp_load(fence) == 0;
    seccomp_release(fence);
    return made;
}
