// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-keeper: serves a closed window's password on the clipboard until
// another program takes the clipboard, then ends. HandOverClipboard starts it
// with the password on its stdin (clipboardhandover.h says why). Its stdout is
// a pipe the window watches and nothing writes to: when the keeper ends, the
// window knows that nobody will take its copy over. It may serve for hours,
// so it is as small as the job: XCB and wayland-client, no toolkit.

#include "keeper/waylandclipboard.h"
#include "keeper/x11clipboard.h"
#include "process/nondumpable.h"
#include "process/wipebytes.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Whatever the launcher left open (a shell's redirection, a file or pipe of
// the window's) is no business of the keeper's: held, it would stay within
// reach of the fence's reads and writes, and keep a pipe's reader from ever
// seeing its end.
void CloseInherited()
{
    if (close_range(3, ~0U, 0) == 0)
        return;
    // Linux before 5.9 has no close_range: each descriptor the limit allows.
    rlimit limit {};
    const rlim_t end = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        ? limit.rlim_cur
        : 65536;
    for (rlim_t fd = 3; fd < end; ++fd)
        close(int(fd));
}

// The password's one copy, in pages of its own locked against swapping and
// left out of any core dump; a window sends at most PIPE_BUF bytes.
struct Locked
{
    static constexpr std::size_t Size = PIPE_BUF + 1;
    char *bytes = nullptr;
    std::size_t size = 0;

    Locked()
    {
        void *pages
            = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            return;
        bytes = static_cast<char *>(pages);
        // Without the lock (RLIMIT_MEMLOCK reached) it serves all the same.
        mlock(bytes, Size);
        madvise(bytes, Size, MADV_DONTDUMP);
    }
    ~Locked()
    {
        if (bytes == nullptr)
            return;
        WipeBytes(bytes, Size);
        munlock(bytes, Size);
        munmap(bytes, Size);
    }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

    std::string_view text() const { return { bytes, size }; }
};

// Reads stdin to its end; more than a window ever sends counts as nothing.
void ReadPassword(Locked &password)
{
    std::size_t size = 0;
    while (size < Locked::Size) {
        const ssize_t got = read(STDIN_FILENO, password.bytes + size, Locked::Size - size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            size = 0;
            break;
        }
        size += std::size_t(got);
    }
    if (size > PIPE_BUF) {
        WipeBytes(password.bytes, Locked::Size);
        size = 0;
    }
    password.size = size;
}

bool IsSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

int main()
{
    CloseInherited();
    MakeNonDumpable();
    // A reader that closes its pipe before the text is written, or an X
    // server gone in the middle of a request (libxcb writes with writev),
    // must not end the keeper before its copy is wiped.
    std::signal(SIGPIPE, SIG_IGN);
    Locked password;
    if (password.bytes == nullptr)
        return 0;
    ReadPassword(password);
    // Stdin let go, so the keeper holds no pipe of the window's.
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    close(devNull);
    if (password.size == 0)
        return 0;

    // Natively where the compositor lets a program without a window set the
    // clipboard; it carries the copy to its X11 programs itself. Otherwise
    // X11, or XWayland on a Wayland desktop that carries the X clipboard over
    // to its own (GNOME's does). A WAYLAND_DISPLAY that no compositor answers
    // at (one a user's systemd environment carried into an X11 session) is
    // no Wayland desktop: X11 serves as usual.
    WaylandServing wayland = WaylandServing::NoCompositor;
    if (IsSet("WAYLAND_DISPLAY"))
        wayland = ServeWaylandClipboard(password.text());
    if (wayland != WaylandServing::Ended && IsSet("DISPLAY"))
        ServeX11Clipboard(password.text(), wayland == WaylandServing::NotOffered);
    return 0;
}
