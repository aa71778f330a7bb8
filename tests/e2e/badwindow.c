// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the keeper: every resource id it makes is one the X server
// never gave it, so its CreateWindow is refused (BadIDChoice), as a server
// short of memory would refuse it (BadAlloc).

#include <xcb/xcb.h>

uint32_t xcb_generate_id(xcb_connection_t *connection)
{
    (void)connection;
    return 1;
}
