// SPDX-License-Identifier: GPL-3.0-or-later
// Once fenced, the process can open, execute, start, connect and make
// executable nothing, each refused with EPERM while the process runs on; what
// serving needs (pipes, sockets it holds, polling, the allocator) still works.

#include "keeper/fence.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

int failures = 0;

void Check(const char *what, bool held)
{
    std::printf("%s: %s\n", held ? "ok" : "FAIL", what);
    std::fflush(stdout);
    if (!held)
        ++failures;
}

// Made and refused: -1 with EPERM.
bool Refused(long result)
{
    return result == -1 && errno == EPERM;
}

} // namespace

int main()
{
    // Made before the fence, as the keeper's connections and pipes are.
    int fds[2];
    const int sockets = pipe(fds) == 0 ? socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    if (sockets < 0) {
        std::printf("FAIL: no pipe or socket to start with\n");
        return 1;
    }
    long page = sysconf(_SC_PAGESIZE);
    void *data = mmap(nullptr, std::size_t(page), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::printf("fencing\n");
    std::fflush(stdout);

    Check("the fence is in place", FenceForServing());

    // What a flaw must not reach.
    Check("opening a file is refused", Refused(open("/etc/passwd", O_RDONLY)));
    Check("opening a folder's file is refused", Refused(openat(AT_FDCWD, "/", O_RDONLY)));
    // Were it not refused, false would end the test as failed.
    char *const argv[] = { const_cast<char *>("false"), nullptr };
    Check("executing a program is refused", Refused(execv("/bin/false", argv)));
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    Check("starting a process is refused", Refused(child));
    Check("making a socket is refused", Refused(socket(AF_INET, SOCK_STREAM, 0)));
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "/tmp/.X11-unix/X0");
    Check("connecting a socket it holds is refused",
          Refused(connect(sockets, reinterpret_cast<sockaddr *>(&address), sizeof address)));
    Check("mapping executable memory is refused",
          mmap(nullptr, std::size_t(page), PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1,
               0) == MAP_FAILED
              && errno == EPERM);
    Check("making memory executable is refused",
          Refused(mprotect(data, std::size_t(page), PROT_READ | PROT_EXEC)));

    // What serving needs, through whichever call this architecture's glibc
    // makes for it (a 32-bit one's mmap2, fcntl64 and _time64 calls).
    const char sent[] = "serving";
    char got[sizeof sent] = {};
    pollfd ready { fds[0], POLLIN, 0 };
    Check("a pipe it holds is written, polled and read",
          write(fds[1], sent, sizeof sent) == long(sizeof sent) && poll(&ready, 1, 1000) == 1
              && read(fds[0], got, sizeof got) == long(sizeof got)
              && std::memcmp(sent, got, sizeof sent) == 0);
    Check("a pipe it holds is made non-blocking, as a Wayland reader's is",
          fcntl(fds[1], F_SETFL, O_NONBLOCK) == 0 && (fcntl(fds[1], F_GETFL) & O_NONBLOCK) != 0);
    const timespec soon { 0, 1000000 };
    Check("a wait with a time-out ends (ppoll, as wayland-client waits)",
          ppoll(&ready, 1, &soon, nullptr) == 0);
    timespec now {};
    Check("the clocks are read, and a sleep ends",
          clock_gettime(CLOCK_MONOTONIC, &now) == 0 && clock_gettime(CLOCK_REALTIME, &now) == 0
              && clock_nanosleep(CLOCK_MONOTONIC, 0, &soon, nullptr) == 0);
    void *mapped = mmap(nullptr, std::size_t(page), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    Check("new memory is mapped, as the allocator maps it",
          mapped != MAP_FAILED && munmap(mapped, std::size_t(page)) == 0);
    Check("closing what it holds works", close(fds[1]) == 0 && close(sockets) == 0);
    std::vector<char> large(std::size_t(16) << 20, 'x');
    Check("the allocator gets and gives back memory", large.back() == 'x');
    large = {};
    Check("memory made writable again works",
          mprotect(data, std::size_t(page), PROT_READ | PROT_WRITE) == 0
              && munmap(data, std::size_t(page)) == 0);
    return failures == 0 ? 0 : 1;
}
