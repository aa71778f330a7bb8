// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/asciicase.h"

// Maps the case of ASCII letters across whole strings; both copying functions hand a copy to
// CaseInPlace, which rewrites it character by character.
QString AsciiLower(const QString &text)
{
    QString result = text;
    CaseInPlace(result, Casing::Lowercase);
    return result;
}

QString AsciiUpper(const QString &text)
{
    QString result = text;
    CaseInPlace(result, Casing::Uppercase);
    return result;
}

void CaseInPlace(QString &text, Casing casing)
{
    switch (casing) {
    case Casing::Lowercase:
        // Iterating a non-const QString detaches a shared buffer first, so the text AsciiLower
        // copied from keeps its case.
        for (QChar &c : text)
            c = AsciiLower(c);
        break;
    case Casing::Uppercase:
        for (QChar &c : text)
            c = AsciiUpper(c);
        break;
    case Casing::AsDrawn:
        // Not iterated, so a shared buffer stays shared.
        break;
    }
}
