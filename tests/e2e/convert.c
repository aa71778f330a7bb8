// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the CLIPBOARD's owner for several targets at once with one MULTIPLE
// request, as ICCCM describes it, and says for each whether it came back as
// expected: "TARGET ok TYPE", "TARGET refused" or "TARGET differs TYPE N",
// one a line; the data itself is never printed. With --before the request
// carries a time before the owner took the selection, which it must refuse
// as a whole ("MULTIPLE refused"). With --owner it only prints the id of
// the CLIPBOARD's owner window (0x..., or 0x0 for none); with --time, the
// server's time now (milliseconds, as X11 counts them).
// Usage: e2e_convert [--before] TARGET EXPECTED [TARGET EXPECTED]...
//        e2e_convert --owner | --time

#include <xcb/xcb.h>

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static xcb_atom_t Intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, (uint16_t)strlen(name), name), NULL);
    const xcb_atom_t atom = reply != NULL ? reply->atom : XCB_NONE;
    free(reply);
    return atom;
}

static void PrintAtom(xcb_connection_t *connection, xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t *reply
        = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), NULL);
    if (reply != NULL)
        printf("%.*s", xcb_get_atom_name_name_length(reply), xcb_get_atom_name_name(reply));
    free(reply);
}

static xcb_get_property_reply_t *Property(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property)
{
    return xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536),
        NULL);
}

// The next event of TYPE, the others dropped; NULL once the connection fails.
static xcb_generic_event_t *WaitFor(xcb_connection_t *connection, uint8_t type)
{
    for (xcb_generic_event_t *event; (event = xcb_wait_for_event(connection)) != NULL;) {
        if ((event->response_type & 0x7f) == type)
            return event;
        free(event);
    }
    return NULL;
}

// Waits for the owner's answer to the MULTIPLE request on PAIRS (COUNT
// targets, with ARGS holding each target and the text expected of it) and
// prints it.
static void Report(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t list,
                   const xcb_atom_t *pairs, int count, char *args[])
{
    xcb_generic_event_t *event = WaitFor(connection, XCB_SELECTION_NOTIFY);
    const xcb_atom_t answered
        = event != NULL ? ((xcb_selection_notify_event_t *)event)->property : XCB_NONE;
    free(event);
    if (answered == XCB_NONE) {
        printf("MULTIPLE refused\n");
        return;
    }
    xcb_get_property_reply_t *back = Property(connection, window, list);
    if (back == NULL || back->format != 32 || back->value_len != 2 * (uint32_t)count) {
        printf("MULTIPLE differs\n");
        free(back);
        return;
    }
    const xcb_atom_t *given = xcb_get_property_value(back);
    for (int i = 0; i < count; ++i) {
        const char *target = args[2 * i];
        const char *expected = args[2 * i + 1];
        if (given[2 * i + 1] == XCB_NONE) {
            printf("%s refused\n", target);
            continue;
        }
        xcb_get_property_reply_t *data = Property(connection, window, pairs[2 * i + 1]);
        const int length = data != NULL ? xcb_get_property_value_length(data) : -1;
        const bool same = length == (int)strlen(expected)
            && memcmp(xcb_get_property_value(data), expected, (size_t)length) == 0;
        printf("%s %s ", target, same ? "ok" : "differs");
        if (data != NULL)
            PrintAtom(connection, data->type);
        if (!same)
            printf(" %d", length);
        printf("\n");
        free(data);
    }
    free(back);
}

static int PrintOwner(xcb_connection_t *connection)
{
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, Intern(connection, "CLIPBOARD")), NULL);
    if (reply == NULL)
        return 1;
    printf("0x%x\n", (unsigned)reply->owner);
    free(reply);
    return 0;
}

int main(int argc, char *argv[])
{
    const bool owner = argc == 2 && strcmp(argv[1], "--owner") == 0;
    const bool now = argc == 2 && strcmp(argv[1], "--time") == 0;
    int first = 1;
    const bool before = argc > 1 && strcmp(argv[1], "--before") == 0;
    if (before)
        first = 2;
    const int count = (argc - first) / 2;
    if (!owner && !now && (count < 1 || (argc - first) % 2 != 0))
        return 2;
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 1;
    }
    if (owner) {
        const int status = PrintOwner(connection);
        xcb_disconnect(connection);
        return status;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t list = Intern(connection, "E2E_CONVERT_PAIRS");
    if (now) {
        // An empty change, whose PropertyNotify carries the time.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, list, XCB_ATOM_ATOM, 32, 0,
                            NULL);
        xcb_flush(connection);
        xcb_generic_event_t *event = WaitFor(connection, XCB_PROPERTY_NOTIFY);
        const int status = event != NULL ? 0 : 1;
        if (event != NULL)
            printf("%u\n", (unsigned)((xcb_property_notify_event_t *)event)->time);
        free(event);
        xcb_disconnect(connection);
        return status;
    }

    // The pairs: each target with a property of its own.
    xcb_atom_t *pairs = calloc(2 * (size_t)count, sizeof *pairs);
    for (int i = 0; i < count; ++i) {
        char name[32];
        snprintf(name, sizeof name, "E2E_CONVERT_%d", i);
        pairs[2 * i] = Intern(connection, argv[first + 2 * i]);
        pairs[2 * i + 1] = Intern(connection, name);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, list,
                        Intern(connection, "ATOM_PAIR"), 32, 2 * (uint32_t)count, pairs);

    // A real time for the request: from the change just made.
    xcb_flush(connection);
    xcb_generic_event_t *event = WaitFor(connection, XCB_PROPERTY_NOTIFY);
    const xcb_timestamp_t time
        = event != NULL ? ((xcb_property_notify_event_t *)event)->time : XCB_CURRENT_TIME;
    free(event);
    xcb_convert_selection(connection, window, Intern(connection, "CLIPBOARD"),
                          Intern(connection, "MULTIPLE"), list, before ? 1 : time);
    xcb_flush(connection);

    Report(connection, window, list, pairs, count, argv + first);
    free(pairs);
    xcb_disconnect(connection);
    return 0;
}
