// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window program and prints "PID MAPPED FIRST-FRAME", in
// microseconds from launch: when the X server maps a window of it, and when
// the program first draws into that window (its first frame), both read
// from the server's own notices rather than by polling, whose steps (one
// xdotool process each) can be as long as the differences bench/startup
// compares. The first frame is -1 when none came within 10 s. It then waits
// until the program ends, so the caller stops the program by its process id.
// Usage: startuptime PROGRAM [ARGS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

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
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        return 1;
    const Window root = DefaultRootWindow(display);
    // With no window manager, a top-level window is a child of the root: its
    // mapping reaches whoever listens to the root's children, and drawing
    // into it damages the root, watched from before the program starts so
    // that no frame comes before the watch.
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto since = [start] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
    };
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return 1;
    pollfd connection { ConnectionNumber(display), POLLIN, 0 };
    Window mapped = None;
    long long mappedAt = 0;
    XRectangle area {};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (mapped == None && event.type == MapNotify
                && OwnerOf(display, event.xmap.window, netWmPid) == pid) {
                mappedAt = since();
                mapped = event.xmap.window;
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, mapped, &attributes))
                    area = { short(attributes.x), short(attributes.y),
                             static_cast<unsigned short>(attributes.width),
                             static_cast<unsigned short>(attributes.height) };
            } else if (mapped != None && event.type == damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                const XRectangle &r = damage.area;
                if (r.x < area.x + area.width && area.x < r.x + r.width
                    && r.y < area.y + area.height && area.y < r.y + r.height) {
                    std::printf("%d %lld %lld\n", int(pid), mappedAt, since());
                    std::fflush(stdout);
                    waitpid(pid, nullptr, 0);
                    return 0;
                }
            }
        }
        if (mapped != None && since() - mappedAt > 10'000'000) {
            std::printf("%d %lld -1\n", int(pid), mappedAt);
            std::fflush(stdout);
            waitpid(pid, nullptr, 0);
            return 0;
        }
        // A program that ends without a window ends the wait too.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 1;
        poll(&connection, 1, 100);
    }
}
