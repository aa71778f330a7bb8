// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window to close the way a window manager's close button does (the
// WM_DELETE_WINDOW message), since Xvfb runs no window manager and xdotool's
// windowclose destroys the window under the program instead.
// Usage: e2e_closewindow WINDOW-ID

#include <X11/Xlib.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    const Window window = std::strtoul(argv[1], nullptr, 0);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
