// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window to close as a window manager's close button does, then
// prints the µs until another window owns CLIPBOARD (the keeper taking the
// window's password over), or "none" when nobody has within 10 s.
// Usage: ownertime WINDOW-ID

#include <xcb/xcb.h>

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

// Closes the given window and polls the owner of CLIPBOARD until it is neither none nor the one
// recorded beforehand. The helpers block for a reply and turn a failed one into XCB_NONE, which
// the loop takes as no new owner yet. Atoms and the old owner are fetched before the clock starts,
// so those round trips stay out of the figure. The result is coarse by about one poll: a 200 µs
// pause plus a round trip.
static xcb_atom_t Intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, (uint16_t)strlen(name), name), NULL);
    const xcb_atom_t atom = reply != NULL ? reply->atom : XCB_NONE;
    free(reply);
    return atom;
}

static xcb_window_t Owner(xcb_connection_t *connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), NULL);
    const xcb_window_t owner = reply != NULL ? reply->owner : XCB_NONE;
    free(reply);
    return owner;
}

// Monotonic, so a change of the wall clock cannot distort a difference; 2 s and 500,000 ns give
// 2,000,500.
static long long Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection))
        return 1;
    // Base 0 takes decimal as well as hexadecimal with 0x.
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    const xcb_atom_t clipboard = Intern(connection, "CLIPBOARD");
    const xcb_window_t before = Owner(connection, clipboard);

    xcb_client_message_event_t close = { 0 };
    close.response_type = XCB_CLIENT_MESSAGE;
    close.window = window;
    close.type = Intern(connection, "WM_PROTOCOLS");
    close.format = 32;
    close.data.data32[0] = Intern(connection, "WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    const long long start = Now();
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT, (const char *)&close);
    xcb_flush(connection);

    const struct timespec pause = { 0, 200000 };
    for (;;) {
        const xcb_window_t owner = Owner(connection, clipboard);
        const long long elapsed = Now() - start;
        if (owner != XCB_NONE && owner != before) {
            printf("%lld\n", elapsed);
            break;
        }
        // On a lost connection Owner would return XCB_NONE each time, so the error check ends the
        // wait early.
        if (elapsed > 10000000 || xcb_connection_has_error(connection)) {
            printf("none\n");
            break;
        }
        nanosleep(&pause, NULL);
    }
    xcb_disconnect(connection);
    return 0;
}
