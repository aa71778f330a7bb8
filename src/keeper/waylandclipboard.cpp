// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeper/waylandclipboard.h"

#include "keeper/fence.h"
#include "process/secretmark.h"

#include "ext-data-control-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

// The text's formats: the plain one, and the name under which Qt's windows
// offer it too.
constexpr char PlainText[] = "text/plain";
constexpr char Utf8Text[] = "text/plain;charset=utf-8";

// The two protocols have the same requests and events under different
// names; these traits let the serving code be written once.
struct Wlr
{
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using Source = zwlr_data_control_source_v1;
    using Offer = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using SourceListener = zwlr_data_control_source_v1_listener;
    // OnGlobal compares this object's name with what the registry announces and then binds with
    // the same object, so the protocol matched and the type bound cannot drift apart.
    static constexpr const wl_interface *managerInterface = &zwlr_data_control_manager_v1_interface;
    static constexpr auto getDevice = zwlr_data_control_manager_v1_get_data_device;
    static constexpr auto createSource = zwlr_data_control_manager_v1_create_data_source;
    static constexpr auto destroyManager = zwlr_data_control_manager_v1_destroy;
    static constexpr auto addDeviceListener = zwlr_data_control_device_v1_add_listener;
    static constexpr auto setSelection = zwlr_data_control_device_v1_set_selection;
    static constexpr auto destroyDevice = zwlr_data_control_device_v1_destroy;
    static constexpr auto addSourceListener = zwlr_data_control_source_v1_add_listener;
    static constexpr auto offer = zwlr_data_control_source_v1_offer;
    static constexpr auto destroySource = zwlr_data_control_source_v1_destroy;
    static constexpr auto destroyOffer = zwlr_data_control_offer_v1_destroy;
};

// Needs the same member names as Wlr: Serve and OnSelection reach them through P, so one missing
// here stops Serve<Ext> from compiling.
struct Ext
{
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using Source = ext_data_control_source_v1;
    using Offer = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using SourceListener = ext_data_control_source_v1_listener;
    static constexpr const wl_interface *managerInterface = &ext_data_control_manager_v1_interface;
    static constexpr auto getDevice = ext_data_control_manager_v1_get_data_device;
    static constexpr auto createSource = ext_data_control_manager_v1_create_data_source;
    static constexpr auto destroyManager = ext_data_control_manager_v1_destroy;
    static constexpr auto addDeviceListener = ext_data_control_device_v1_add_listener;
    static constexpr auto setSelection = ext_data_control_device_v1_set_selection;
    static constexpr auto destroyDevice = ext_data_control_device_v1_destroy;
    static constexpr auto addSourceListener = ext_data_control_source_v1_add_listener;
    static constexpr auto offer = ext_data_control_source_v1_offer;
    static constexpr auto destroySource = ext_data_control_source_v1_destroy;
    static constexpr auto destroyOffer = ext_data_control_offer_v1_destroy;
};

// What the compositor offers that the keeper uses; version 1 of each has it all.
struct Globals
{
    // Each pointer stays null until OnGlobal binds it, and a null later means the compositor did
    // not announce that global.
    wl_seat *seat = nullptr;
    Wlr::Manager *wlr = nullptr;
    Ext::Manager *ext = nullptr;
};

// Runs once for each announced global, inside the roundtrip of ServeWaylandClipboard. The first of
// each kind is kept, and a repeat matches no branch.
void OnGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    const auto bind = [&](const wl_interface *wanted) {
        return wl_registry_bind(registry, name, wanted, 1);
    };
    // The first seat is the session's; desktops have one.
    if (globals->seat == nullptr && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals->seat = static_cast<wl_seat *>(bind(&wl_seat_interface));
    else if (globals->wlr == nullptr && std::strcmp(interface, Wlr::managerInterface->name) == 0)
        globals->wlr = static_cast<Wlr::Manager *>(bind(Wlr::managerInterface));
    else if (globals->ext == nullptr && std::strcmp(interface, Ext::managerInterface->name) == 0)
        globals->ext = static_cast<Ext::Manager *>(bind(Ext::managerInterface));
}

// Nothing here reacts to a removed global, but the listener still needs a function for the event:
// libwayland aborts on a null entry.
void OnGlobalRemove(void *, wl_registry *, uint32_t) { }

const wl_registry_listener RegistryListener { OnGlobal, OnGlobalRemove };

// The state that the device's and source's callbacks share through their data pointer. It lives on
// Serve's stack, and text is only a view, so the caller's bytes must outlast the serving.
struct Serving
{
    std::string_view text;
    bool ended = false;
};

// Answers one paste request. The descriptor is the keeper's to close on every path, since the
// reader waits for the end of the pipe.
template<class Source> void OnSend(void *serving, Source *, const char *mimeType, int32_t fd)
{
    // Straight from the one copy; a format not offered gets nothing.
    std::string_view bytes;
    if (std::strcmp(mimeType, Utf8Text) == 0 || std::strcmp(mimeType, PlainText) == 0)
        bytes = static_cast<Serving *>(serving)->text;
    else if (std::strcmp(mimeType, SecretMarkFormat) == 0)
        bytes = SecretMarkValue;
    // One write that never waits, so a reader that does not read cannot hold
    // the keeper up; the text fits an empty pipe.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    // A failed or short write is not retried; that reader gets less, and the next request starts
    // again from the whole text.
    [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
    close(fd);
}

// Another program copied: the compositor no longer asks us.
template<class Source> void OnCancelled(void *serving, Source *)
{
    static_cast<Serving *>(serving)->ended = true;
}

// The clipboard's (or primary selection's) current holder, which may be us;
// its offer is not read.
template<class P> void OnSelection(void *, typename P::Device *, typename P::Offer *offer)
{
    // Null means an empty clipboard. Otherwise the offer is an object of its own on this side,
    // made for each change of holder, so without this they would pile up for as long as the keeper
    // serves.
    if (offer != nullptr)
        P::destroyOffer(offer);
}

// The seat went away.
template<class Device> void OnFinished(void *serving, Device *)
{
    static_cast<Serving *>(serving)->ended = true;
}

// Sets up the device and source, claims the clipboard and dispatches events until it is lost. The
// formats are offered before setSelection because the protocol forbids adding any to a source
// already in use.
template<class P>
void Serve(wl_display *display, wl_seat *seat, typename P::Manager *manager, std::string_view text)
{
    // Static because libwayland keeps the pointer rather than a copy. The first entry ignores a
    // new offer, as OnSelection destroys it once it is named the current one.
    static const typename P::DeviceListener deviceListener {
        [](void *, typename P::Device *, typename P::Offer *) {}, OnSelection<P>, OnFinished,
        OnSelection<P>
    };
    static const typename P::SourceListener sourceListener { OnSend, OnCancelled };
    Serving serving { text };
    typename P::Device *device = P::getDevice(manager, seat);
    P::addDeviceListener(device, &deviceListener, &serving);
    typename P::Source *source = P::createSource(manager);
    P::addSourceListener(source, &sourceListener, &serving);
    for (const char *format : { PlainText, Utf8Text, SecretMarkFormat })
        P::offer(source, format);
    P::setSelection(device, source);
    // Everything from here to the end of the process runs inside the fence, the teardown below and
    // in main included, so a new system call there needs an entry in fence.cpp's list.
    FenceForServing();
    // The first dispatch also sends the requests queued above. Testing ended first avoids waiting
    // for another event after the clipboard is lost; -1 means the connection failed, which ends
    // the serving too.
    while (!serving.ended && wl_display_dispatch(display) != -1) { }
    P::destroySource(source);
    P::destroyDevice(device);
}

} // namespace

WaylandServing ServeWaylandClipboard(std::string_view text)
{
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr)
        return WaylandServing::NoCompositor;
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    WaylandServing result = WaylandServing::NoCompositor;
    // The roundtrip returns once the compositor has answered the registry request, so the globals
    // are filled in only after it.
    if (wl_display_roundtrip(display) != -1)
        result = WaylandServing::NotOffered;
    if (result == WaylandServing::NotOffered && globals.seat != nullptr) {
        // When both protocols are announced, ext is used. Without a seat or either manager the
        // result stays NotOffered, and main can turn to X11.
        if (globals.ext != nullptr) {
            Serve<Ext>(display, globals.seat, globals.ext, text);
            // Ended covers a broken connection as well. With the fence loaded no new socket could
            // be opened, so main does not try X11 after this.
            result = WaylandServing::Ended;
        } else if (globals.wlr != nullptr) {
            Serve<Wlr>(display, globals.seat, globals.wlr, text);
            result = WaylandServing::Ended;
        }
    }
    // Both managers may be bound though one served at most, so each is checked by itself. These
    // objects belong to the connection and go before it is closed.
    if (globals.ext != nullptr)
        Ext::destroyManager(globals.ext);
    if (globals.wlr != nullptr)
        Wlr::destroyManager(globals.wlr);
    if (globals.seat != nullptr)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return result;
}
