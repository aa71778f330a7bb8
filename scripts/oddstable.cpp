// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the strength of the manual's typical settings in both editions, one
// line per setting: label, then bits and length of the main edition, then of
// the first edition, separated by tabs; scripts/odds-table makes the table.

#include "core/defaultchars.h"
#include "generate/makepassword.h"
#include "quorvel/makepassword.h"

#include <QString>

#include <cmath>
#include <cstdio>

namespace {

struct Setting
{
    const char *label;
    qint32 length;
    QString allowed; // empty: "Any character"
};

// Two decimals only where a length is not a whole number of characters.
QString LengthFigure(double length)
{
    return std::abs(length - std::round(length)) < 0.005 ? QString::number(std::lround(length))
                                                         : QString::number(length, 'f', 2);
}

} // namespace

int main()
{
    const QString any;
    const QString digits = QStringLiteral("1234567890");
    const Setting settings[] = {
        { "The window as it opens: the default list, 8", 8, DefaultChars },
        { "Any character, 8", 8, any },
        { "Any character, 16", 16, any },
        { "Any character, 30", 30, any },
        { "The default list, 16", 16, DefaultChars },
        { "The default list, 30", 30, DefaultChars },
        { "Digits only, 8", 8, digits },
        { "Digits only, 16", 16, digits },
    };
    // The case boxes as the window opens: lowercase only.
    for (const Setting &setting : settings) {
        std::printf("%s", setting.label);
        for (const Strength &strength :
             { generate::PasswordStrength(setting.length, setting.allowed, Casing::Lowercase),
               quorvel::PasswordStrength(setting.length, setting.allowed, Casing::Lowercase) })
            std::printf("\t%.1f\t%s", strength.bits, qPrintable(LengthFigure(strength.length)));
        std::printf("\n");
    }
}
