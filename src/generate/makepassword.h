// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/strength.h"

#include <QString>
#include <QtGlobal>

class RandomSource;

namespace generate {

// The step of the linear congruential generator the draw rule passes each
// seed through: next = seed * StepMultiplier + StepIncrement, modulo 2^32.
constexpr quint32 StepMultiplier = 134775813u;
constexpr quint32 StepIncrement = 1u;

// The main edition's draw rule: one step of a linear congruential generator
// from the seed, scaled to a code from 0 to 126 (127 is never drawn).
int DrawCode(quint32 seed);

// How many of the 2^32 seeds DrawCode turns into code: 33,818,640 or, for 16
// codes, one more, since 2^32 = 127 x 33,818,640 + 16.
quint32 SeedsDrawing(int code);

// How many different characters a password drawn from allowed can hold:
// distinct ASCII-lowercase forms with codes 32 to 126. An empty text (any
// character) counts every printable form.
int QualifyingCount(const QString &allowed);

// A password of at most length characters from allowed (empty: any printable
// character). Membership and repetition ignore ASCII case; each character
// keeps the case in which it was drawn. It comes back shorter only when no
// character can qualify any more.
QString MakePassword(qint32 length, const QString &allowed, RandomSource &random);

// The strength of what MakePassword(length, allowed) gives once casing is
// applied, computed from the odds of each draw rather than measured.
Strength PasswordStrength(qint32 length, const QString &allowed, Casing casing);

} // namespace generate
