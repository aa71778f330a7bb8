// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/freedwatch.h"

#include <algorithm>
#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define FREED_WATCH 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREED_WATCH 0
#endif
#endif
#ifndef FREED_WATCH
#define FREED_WATCH 1
#endif

#if FREED_WATCH
#include <malloc.h>

// glibc's own free, which it exports beside the interposable one.
extern "C" void __libc_free(void *block);
#endif

namespace {

std::atomic<const unsigned char *> watched { nullptr };
std::size_t watchedSize = 0;
std::atomic<FreedWatch::Seen> result { FreedWatch::Seen::NotFreed };

} // namespace

#if FREED_WATCH
// Every free in the process passes here, Qt's deallocations included; the
// check costs one atomic load unless a block holds the watched range.
extern "C" void free(void *block) noexcept
{
    const unsigned char *range = watched.load(std::memory_order_acquire);
    if (range != nullptr && block != nullptr) {
        const auto *start = static_cast<const unsigned char *>(block);
        if (range >= start && range < start + malloc_usable_size(block)) {
            const bool zero
                = std::all_of(range, range + watchedSize, [](unsigned char b) { return b == 0; });
            result.store(zero ? FreedWatch::Seen::Zero : FreedWatch::Seen::NotZero);
            watched.store(nullptr, std::memory_order_release);
        }
    }
    __libc_free(block);
}
#endif

namespace FreedWatch {

bool available()
{
    return FREED_WATCH;
}

void watch(const void *data, std::size_t size)
{
    watched.store(nullptr, std::memory_order_release);
    watchedSize = size;
    result.store(Seen::NotFreed);
    watched.store(static_cast<const unsigned char *>(data), std::memory_order_release);
}

Seen seen()
{
    return result.load();
}

} // namespace FreedWatch
