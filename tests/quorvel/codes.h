// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The first edition draws a scripted value below 127 as that very code, so a
// script is simply the characters to draw.
inline QList<quint32> Codes(const QString &text)
{
    QList<quint32> codes;
    for (const QChar c : text)
        codes.append(c.unicode());
    return codes;
}

namespace quorvel {

// The characters a position may take, in code order: every printable code
// whose uppercase form occurs in the uppercase allowed text (any printable
// code when it is empty).
inline QList<char16_t> QualifyingCodes(const QString &allowed)
{
    const QString upperAllowed = allowed.toUpper();
    QList<char16_t> codes;
    for (char16_t code = 32; code <= 126; ++code)
        if (allowed.isEmpty() || upperAllowed.contains(QString(QChar(code)).toUpper()))
            codes.append(code);
    return codes;
}

} // namespace quorvel
