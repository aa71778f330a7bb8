// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// The integer value of a length box's text: optional leading blanks, an
// optional sign, then decimal digits and nothing else. Any other text, and any
// value outside 32 bits, has no value.
std::optional<qint32> LengthValue(QStringView text);
