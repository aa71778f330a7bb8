// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Zeroes memory the caller owns; unlike memset, never dropped as a dead store.
// Freed memory keeps what it held until something reuses it, so a password's
// buffer is zeroed before it goes (core/wipe.h does it for Qt's buffers).
void WipeBytes(void *data, std::size_t size);
