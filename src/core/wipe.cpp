// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wipe.h"

#include <cstring>
#include <string.h>

#if defined(__SANITIZE_ADDRESS__)
#define WIPE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WIPE_UNDER_ASAN 1
#endif
#endif

namespace {

// isDetached() is false for a shared buffer and for one that is not
// allocated (null or static), so data() below never copies one. Only the
// characters are known to be the string's: capacity() counts from the start
// of the allocation, and since Qt 6 data() may stand after free space there
// (after remove(0, n), say), which no public call measures.
template<class Text> bool WipeIfOnlyHolder(Text &text)
{
    const bool only = text.isDetached();
    if (only)
        WipeBytes(text.data(), std::size_t(text.size()) * sizeof(*text.data()));
    text = Text();
    return only;
}

} // namespace

void WipeBytes(void *data, std::size_t size)
{
#ifdef WIPE_UNDER_ASAN
    // AddressSanitizer checks memset's bounds against the allocation, but not
    // explicit_bzero's (GCC 12 and 14); the barrier keeps the store.
    std::memset(data, 0, size);
    asm volatile("" : : "r"(data) : "memory");
#else
    explicit_bzero(data, size);
#endif
}

bool Wipe(QString &text)
{
    return WipeIfOnlyHolder(text);
}

bool Wipe(QByteArray &bytes)
{
    return WipeIfOnlyHolder(bytes);
}
