// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the strength of the README's typical settings in one edition, one
// line per setting: label, bits, length, separated by tabs. Built once per
// edition (odds_generate, odds_quorvel); scripts/odds-table joins the two.

#include "defaultchars.h"
#include "makepassword.h"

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
        const Strength strength
            = PasswordStrength(setting.length, setting.allowed, Casing::Lowercase);
        std::printf("%s\t%.1f\t%s\n", setting.label, strength.bits,
                    qPrintable(LengthFigure(strength.length)));
    }
}
