// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/strength.h"

#include <QChar>
#include <QString>

// Case mapping that touches only A-Z and a-z; accented and all other
// characters keep their case, unlike QString::toLower().
constexpr QChar AsciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
}

constexpr QChar AsciiUpper(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - (u'a' - u'A'))) : c;
}

QString AsciiLower(const QString &text);
QString AsciiUpper(const QString &text);

// The case boxes applied to a drawn password in its own buffer (when nothing
// else holds it), so that no copy in the drawn case is left to free.
void CaseInPlace(QString &text, Casing casing);
