// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// X11 time is a 32-bit count of milliseconds that wraps every 49.7 days of
// a server's life. ICCCM and the X server itself read a time as the nearer
// of its two meanings: one less than half the range after another is later,
// whether or not the count wrapped between them (the server's
// ClientTimeToServerTime).
constexpr bool AtOrAfter(uint32_t time, uint32_t since)
{
    return uint32_t(time - since) < (uint32_t(1) << 31);
}
