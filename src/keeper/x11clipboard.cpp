// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper/x11clipboard.h"

#include "keeper/fence.h"
#include "keeper/x11time.h"
#include "process/secretmark.h"
#include "process/wipebytes.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <vector>

namespace {

// The atoms the keeper uses, interned at once; STRING, ATOM, INTEGER,
// WM_NAME and WM_CLASS are X11's own.
enum Name {
    PlainText,
    Utf8String,
    String,
    Text,
    SecretMark,
    Targets,
    Multiple,
    Timestamp,
    Clipboard,
    NetWmName,
    Names
};
constexpr const char *AtomNames[Names] = {
    "text/plain", "UTF8_STRING", "STRING",    "TEXT",      SecretMarkFormat,
    "TARGETS",    "MULTIPLE",    "TIMESTAMP", "CLIPBOARD", "_NET_WM_NAME",
};
// What TARGETS lists, in this order.
constexpr Name Offered[]
    = { PlainText, Utf8String, String, Text, SecretMark, Targets, Multiple, Timestamp };

// The selection window's name and class. Qt names its own selection owner
// "Qt Selection Owner for " and the program's name (Qt 6.4 checked), so one
// pattern of a clipboard manager that leaves out copies by the owner's name
// (ClipIt's) can cover the open window's and the keeper's.
constexpr char WindowName[] = "Qt Selection Owner for quorvel-keeper";
// Instance and class, each ending in its NUL, as ICCCM lays WM_CLASS out.
constexpr char WindowClass[] = "quorvel-keeper\0quorvel-keeper";

// The most that one Put carries: a text of at most PIPE_BUF bytes (the
// keeper takes no more) and 4 bytes more for its zeroing (PutText), or
// MULTIPLE's pairs. Every X server takes requests of at least 4096 units of
// 4 bytes, so each fits without asking the server for its limit.
constexpr uint32_t MostLongs = 1024;
constexpr std::size_t ChangePropertySize = 24;
static_assert(ChangePropertySize + PIPE_BUF + 4 <= 4096 * 4);
static_assert(ChangePropertySize + MostLongs * 4 <= 4096 * 4);

template<class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Text only in Latin-1 for STRING, which ICCCM defines as Latin-1. The
// password is plain UTF-8 from the window; characters past U+00FF have no
// Latin-1 form.
struct Latin1
{
    bool same = true; // all ASCII: the UTF-8 bytes are the Latin-1 ones
    bool possible = true;
};

Latin1 Latin1Form(std::string_view text)
{
    Latin1 form;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
            continue;
        form.same = false;
        // Lead bytes C2 and C3 start U+0080..U+00FF; anything else is beyond.
        if ((byte != 0xc2 && byte != 0xc3) || i + 1 == text.size()
            || (static_cast<unsigned char>(text[i + 1]) & 0xc0) != 0x80) {
            form.possible = false;
            return form;
        }
        ++i;
    }
    return form;
}

class Owner
{
public:
    Owner(xcb_connection_t *connection, xcb_window_t window, std::string_view text,
          std::array<xcb_atom_t, Names> atoms, xcb_timestamp_t since)
        : connection(connection)
        , window(window)
        , text(text)
        , atoms(atoms)
        , since(since)
    { }

    // Answers one request, as ICCCM asks: the data in the property named,
    // then a SelectionNotify that names it, or None when refused.
    void Answer(const xcb_selection_request_event_t &request)
    {
        xcb_atom_t property = request.property;
        // Older clients name no property: the target is its name then.
        if (property == XCB_NONE)
            property = request.target;
        bool done = false;
        // A request from before the keeper owned the selection is for the
        // owner then.
        const bool current = request.time == XCB_CURRENT_TIME || AtOrAfter(request.time, since);
        if (request.owner == window && request.selection == atoms[Clipboard] && current) {
            if (request.target == atoms[Multiple])
                done = request.property != XCB_NONE && AnswerMultiple(request.requestor, property);
            else
                done = Convert(request.requestor, request.target, property);
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = done ? property : XCB_NONE;
        xcb_send_event(connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(connection);
    }

private:
    // Puts one target's data in the requestor's property; false for a target
    // not offered.
    bool Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
    {
        if (target == atoms[Targets]) {
            std::array<xcb_atom_t, std::size(Offered)> offered;
            std::transform(std::begin(Offered), std::end(Offered), offered.begin(),
                           [this](Name name) { return atoms[name]; });
            Put(requestor, property, XCB_ATOM_ATOM, 32, offered.size(), offered.data());
        } else if (target == atoms[Timestamp]) {
            Put(requestor, property, XCB_ATOM_INTEGER, 32, 1, &since);
        } else if (target == atoms[SecretMark]) {
            Put(requestor, property, target, 8, std::strlen(SecretMarkValue), SecretMarkValue);
        } else if (target == atoms[Utf8String] || target == atoms[PlainText]) {
            PutText(requestor, property, target, text);
        } else if (target == atoms[String] || target == atoms[Text]) {
            // TEXT lets the owner choose and name the encoding: Latin-1 when
            // it holds the text, UTF-8 otherwise. STRING refuses a text that
            // Latin-1 cannot hold rather than paste a different password.
            const Latin1 form = Latin1Form(text);
            if (form.same)
                PutText(requestor, property, XCB_ATOM_STRING, text);
            else if (form.possible)
                PutLatin1(requestor, property);
            else if (target == atoms[Text])
                PutText(requestor, property, atoms[Utf8String], text);
            else
                return false;
        } else {
            return false;
        }
        return true;
    }

    // The pairs of targets and properties in the requestor's property, each
    // converted; the property of one refused becomes None, as ICCCM asks.
    bool AnswerMultiple(xcb_window_t requestor, xcb_atom_t property)
    {
        // A few hundred pairs at most; the requestor's window may be gone.
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, false, requestor, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, MostLongs),
                                   nullptr),
            &std::free);
        if (!reply || reply->format != 32 || reply->bytes_after != 0)
            return false;
        const auto *given = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        std::vector<xcb_atom_t> pairs(given, given + (reply->value_len & ~1u));
        for (std::size_t i = 0; i < pairs.size(); i += 2) {
            // A MULTIPLE inside one is not taken up.
            const bool done = pairs[i] != atoms[Multiple] && pairs[i + 1] != XCB_NONE
                && Convert(requestor, pairs[i], pairs[i + 1]);
            if (!done)
                pairs[i + 1] = XCB_NONE;
        }
        Put(requestor, property, reply->type, 32, pairs.size(), pairs.data());
        return true;
    }

    void Put(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, uint8_t format,
             std::size_t count, const void *data)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, format,
                            uint32_t(count), data);
    }

    // libxcb (1.15, 1.17 checked) copies a request that fits into its output
    // queue, from the queue's start once it was flushed, and keeps the bytes
    // after sending them. The same request again with zeros, on the
    // keeper's own window, overwrites them there, so the password's one copy
    // stays the keeper's own. Once every 65,534 requests without a reply
    // libxcb puts a 4-byte GetInputFocus before the next one, which moves
    // that one 4 bytes on: 4 zeros more cover the text wherever either lands.
    void PutText(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                 std::string_view bytes)
    {
        xcb_flush(connection);
        Put(requestor, property, type, 8, bytes.size(), bytes.data());
        xcb_flush(connection);
        const std::vector<char> zeros(bytes.size() + 4);
        Put(window, property, type, 8, zeros.size(), zeros.data());
        xcb_delete_property(connection, window, property);
        xcb_flush(connection);
    }

    void PutLatin1(xcb_window_t requestor, xcb_atom_t property)
    {
        // Never longer than the UTF-8; wiped as soon as it is sent.
        std::vector<char> latin1;
        latin1.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x80) {
                latin1.push_back(char(byte));
            } else {
                latin1.push_back(char(((byte & 0x03) << 6) | (text[i + 1] & 0x3f)));
                ++i;
            }
        }
        PutText(requestor, property, XCB_ATOM_STRING,
                std::string_view(latin1.data(), latin1.size()));
        WipeBytes(latin1.data(), latin1.capacity());
    }

    xcb_connection_t *connection;
    xcb_window_t window;
    std::string_view text;
    std::array<xcb_atom_t, Names> atoms;
    xcb_timestamp_t since;
};

// A Wayland desktop that carries the X clipboard over asks within
// milliseconds (GNOME's does); this leaves room for a loaded machine.
constexpr std::chrono::milliseconds CarriedOverWithin { 5000 };
// An X server answers a property change at once; the same room.
constexpr std::chrono::milliseconds AnsweredWithin { 5000 };

// The next event, or none once the connection broke or the wait ran out.
xcb_generic_event_t *NextEvent(xcb_connection_t *connection,
                               std::chrono::steady_clock::time_point until, bool bounded)
{
    if (!bounded)
        return xcb_wait_for_event(connection);
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return event;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(connection) || left.count() <= 0)
            return nullptr;
        pollfd socket { xcb_get_file_descriptor(connection), POLLIN, 0 };
        poll(&socket, 1, int(left.count()));
    }
}

// Names the selection window, and gives the server's time now, which ICCCM
// asks a new owner to give rather than CurrentTime: from the PropertyNotify
// of that change. None when the window or its names were refused (an error
// comes instead), or nothing came in time.
std::optional<xcb_timestamp_t> NameWindow(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t netWmName, xcb_atom_t utf8String)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, sizeof WindowClass, WindowClass);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmName, utf8String, 8,
                        sizeof WindowName - 1, WindowName);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof WindowName - 1, WindowName);
    xcb_flush(connection);
    const auto until = std::chrono::steady_clock::now() + AnsweredWithin;
    while (xcb_generic_event_t *event = NextEvent(connection, until, true)) {
        const uint8_t type = event->response_type & 0x7f;
        const xcb_timestamp_t time = type == XCB_PROPERTY_NOTIFY
            ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time
            : 0;
        std::free(event);
        if (type == 0)
            return std::nullopt;
        if (type == XCB_PROPERTY_NOTIFY)
            return time;
    }
    return std::nullopt;
}

} // namespace

void ServeX11Clipboard(std::string_view text, bool carriedOver)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    std::array<xcb_intern_atom_cookie_t, Names> cookies;
    for (int i = 0; i < Names; ++i)
        cookies[i]
            = xcb_intern_atom(connection, false, uint16_t(std::strlen(AtomNames[i])), AtomNames[i]);
    std::array<xcb_atom_t, Names> atoms {};
    for (int i = 0; i < Names; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr),
                                             &std::free);
        atoms[i] = reply ? reply->atom : XCB_NONE;
    }
    atoms[String] = XCB_ATOM_STRING;

    // A window that is never shown, to own the selection and receive its
    // requests.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const std::optional<xcb_timestamp_t> named
        = NameWindow(connection, window, atoms[NetWmName], atoms[Utf8String]);
    if (!named) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_timestamp_t since = *named;
    const uint32_t noEvents = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &noEvents);
    xcb_set_selection_owner(connection, window, atoms[Clipboard], since);
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atoms[Clipboard]), nullptr),
        &std::free);
    const bool owns = owner && owner->owner == window
        && std::find(atoms.begin(), atoms.end(), XCB_NONE) == atoms.end();
    owner.reset();

    if (owns) {
        FenceForServing();
        Owner serving(connection, window, text, atoms, since);
        const auto until = std::chrono::steady_clock::now() + CarriedOverWithin;
        bool asked = false;
        while (xcb_generic_event_t *event = NextEvent(connection, until, carriedOver && !asked)) {
            const uint8_t type = event->response_type & 0x7f;
            bool ended = false;
            if (type == XCB_SELECTION_REQUEST) {
                asked = true;
                serving.Answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            } else if (type == XCB_SELECTION_CLEAR) {
                ended = reinterpret_cast<xcb_selection_clear_event_t *>(event)->selection
                    == atoms[Clipboard];
            }
            std::free(event);
            if (ended)
                break;
        }
    }
    xcb_disconnect(connection);
}
