// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/onlynumeric.h"

// Compares character codes: '7' (55) comes back as 55, 'a' (97) as 0.
int OnlyNumeric(int key)
{
    constexpr int Backspace = 8;
    if (key == Backspace || (key >= '0' && key <= '9'))
        return key;
    return 0;
}
