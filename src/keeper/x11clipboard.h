// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Owns X11's CLIPBOARD (X11 itself, or XWayland on a Wayland desktop) with the
// UTF-8 text, marked as a secret, and serves it until another program takes
// the selection. On a Wayland desktop (carriedOver: a compositor answered but
// offers no data-control), one that carries the X clipboard over to its own
// asks for it at once; if nothing asks within a few seconds the serving ends,
// rather than serve X11 programs alone past the next Wayland copy (a wlroots
// desktop whose XWayland has no seat yet).
// The text is at most PIPE_BUF bytes, as the keeper takes no more.
void ServeX11Clipboard(std::string_view text, bool carriedOver);
