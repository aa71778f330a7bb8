// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/asciicase.h"

#include <QList>
#include <QString>

namespace generate {

// The characters that may be drawn, in code order: every printable code whose
// ASCII-lowercase form is in allowed (any printable code when it is empty).
// Both cases of an allowed letter count, and Å, Ä and Ö never qualify.
inline QList<char16_t> QualifyingCodes(const QString &allowed)
{
    const QString forms = AsciiLower(allowed);
    QList<char16_t> codes;
    for (char16_t code = 32; code <= 126; ++code)
        if (allowed.isEmpty() || forms.contains(AsciiLower(QChar(code))))
            codes.append(code);
    return codes;
}

} // namespace generate
