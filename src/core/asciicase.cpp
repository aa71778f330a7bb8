// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/asciicase.h"

QString AsciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = AsciiLower(c);
    return result;
}

QString AsciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = AsciiUpper(c);
    return result;
}
