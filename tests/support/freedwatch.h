// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Watches a range of heap memory until the block that holds it is freed, and
// tells whether the range was all zero at that moment: what a wipe must leave
// behind, seen at the one moment it matters. Linked into a test, it stands in
// for free() in the whole process; under AddressSanitizer, which has its own
// free(), it watches nothing and available() is false.
namespace FreedWatch {

enum class Seen { NotFreed, Zero, NotZero };

bool available();
// One range at a time; a new watch replaces the last.
void watch(const void *data, std::size_t size);
Seen seen();

} // namespace FreedWatch
