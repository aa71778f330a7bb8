// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// On Wayland only a focused window may set the clipboard through the core
// protocol. Compositors that offer data-control (wlroots ones such as sway,
// KWin) let a client without a window set it too, as clipboard managers do.

enum class WaylandServing {
    NoCompositor, // none answered at WAYLAND_DISPLAY: nothing served
    NotOffered, // one answered, but offers no data-control (or no seat): nothing served
    Ended, // served until another program copied or the session ended
};

// Puts the UTF-8 text on the session's Wayland clipboard, marked as a secret,
// and serves it until then.
WaylandServing ServeWaylandClipboard(std::string_view text);
