// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a request's time is at or after the time the keeper took the
// selection, as the X server reads its 32-bit millisecond times: across the
// wrap every 49.7 days too.

#include "keeper/x11time.h"

#include <cstdint>
#include <cstdio>

namespace {

struct Row
{
    const char *what;
    uint32_t since;
    uint32_t time;
    bool atOrAfter;
};

constexpr uint32_t Half = uint32_t(1) << 31;
constexpr uint32_t BeforeWrap = 0xffffffff - 25000; // 25 s before it

constexpr Row Rows[] = {
    { "the same time", 1000, 1000, true },
    { "a millisecond before", 1000, 999, false },
    { "later", 1000, 5000, true },
    { "long before", 0x70000000, 0x10000000, false },
    { "taken before the wrap, asked after it", BeforeWrap, 582, true },
    { "taken before the wrap, asked just after it", BeforeWrap, 0, true },
    { "taken before the wrap, asked just before it", BeforeWrap, 0xffffffff, true },
    { "taken after the wrap, asked before it", 582, BeforeWrap, false },
    { "taken at the count's end, asked after the wrap", 0xffffffff, 1, true },
    { "the last time still later, half the range less one on", 1000, 1000 + Half - 1, true },
    { "half the range on reads as before", 1000, 1000 + Half, false },
    { "half the range on, across the wrap", BeforeWrap, BeforeWrap + Half, false },
};

} // namespace

int main()
{
    int failures = 0;
    for (const Row &row : Rows) {
        const bool held = AtOrAfter(row.time, row.since) == row.atOrAfter;
        std::printf("%s: %s\n", held ? "ok" : "FAIL", row.what);
        if (!held)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
