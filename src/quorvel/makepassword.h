// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/strength.h"

#include <QString>
#include <QtGlobal>

class RandomSource;

namespace quorvel {

// The first edition's draw: the password is built position by position, each
// position taking the first qualifying code of up to 1000 draws below 127.
// A code qualifies when it is printable (32 to 126) and, with an allowed
// text, its uppercase form occurs in the uppercase allowed text and the
// character itself is not in the password yet: "a" and "A" may both appear.
// An empty allowed text means any printable character, repeats included.
// A position without a qualifying draw adds nothing, so the password can come
// back shorter than length; a length below 1 gives an empty password.
QString MakePassword(qint32 length, const QString &allowed, RandomSource &random);

// The strength of what MakePassword(length, allowed) gives once casing is
// applied, computed from the odds of each draw rather than measured. The
// length is the expected one: a position can come back empty.
Strength PasswordStrength(qint32 length, const QString &allowed, Casing casing);

} // namespace quorvel
