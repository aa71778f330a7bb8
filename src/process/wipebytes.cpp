// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/wipebytes.h"

#include <cstring>
#include <string.h>

#if defined(__SANITIZE_ADDRESS__)
#define WIPE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WIPE_UNDER_ASAN 1
#endif
#endif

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
