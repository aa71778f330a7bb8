// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key filter of the length box: backspace and the digits pass unchanged, every
// other key becomes 0, which the box discards.
int OnlyNumeric(int key);
