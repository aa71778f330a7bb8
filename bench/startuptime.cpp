// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window program and prints "PID MICROSECONDS" as soon as the X
// server maps a window of it: the time from launch until the window is
// mapped, read from the server's own notice rather than by polling, whose
// steps (one xdotool process each) can be as long as the differences
// bench/startup compares. It then waits until the program ends, so the caller
// stops the program by its process id. Usage: startuptime PROGRAM [ARGS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

extern char **environ;

namespace {

// The process that owns a window, by the _NET_WM_PID it sets; 0 if unknown.
long OwnerOf(Display *display, Window window, Atom netWmPid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data)
            == Success
        && data != nullptr) {
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data);
        XFree(data);
    }
    return pid;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    // With no window manager, a top-level window is a child of the root: its
    // mapping reaches whoever listens to the root's children.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return 1;
    pollfd connection { ConnectionNumber(display), POLLIN, 0 };
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || OwnerOf(display, event.xmap.window, netWmPid) != pid)
                continue;
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start);
            std::printf("%d %lld\n", int(pid), static_cast<long long>(elapsed.count()));
            std::fflush(stdout);
            int status = 0;
            waitpid(pid, &status, 0);
            return 0;
        }
        // A program that ends without a window ends the wait too.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 1;
        poll(&connection, 1, 100);
    }
}
