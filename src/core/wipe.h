// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/wipebytes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>

// Freed memory keeps what it held until something reuses it, so a password's
// buffer is zeroed before it goes. Every holder of a password calls Wipe as it
// lets go: a buffer that still has other holders (the password box, the
// clipboard) is only let go of, and the last holder to let go zeroes it.

// Lets go of the text; when this was its only holder, zeroes its characters
// first and returns true. A null or static text has no buffer of its own.
// Free space in the buffer is not reached, so a holder never shortens a
// password in place (chop, remove): it lets go of the whole text instead.
bool Wipe(QString &text);
bool Wipe(QByteArray &bytes);

template<class T, std::size_t N> void Wipe(std::array<T, N> &array)
{
    WipeBytes(array.data(), sizeof array);
}
