// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/wipebytes.h"

#include <string.h>

void WipeBytes(void *data, std::size_t size)
{
    explicit_bzero(data, size);
}
