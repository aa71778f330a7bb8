// SPDX-License-Identifier: GPL-3.0-or-later
#include "makepassword.h"

#include "asciicase.h"
#include "randomsource.h"

#include <algorithm>
#include <array>

namespace {

constexpr int CodeCount = 127;
// Control characters are never suitable: a NUL cuts a clipboard copy short and
// none of them can be typed where the password is needed.
constexpr int FirstPrintable = 32;
constexpr int AttemptsPerPosition = 1000;

using Codes = std::array<bool, CodeCount>;

// Membership is the same for every draw of a call, so it is settled once per
// code. Uppercasing is Unicode-aware: "ı" admits "i" and "I", "é" admits no
// ASCII letter. A drawn code uppercases to one ASCII character, so "the
// uppercased text contains it" is a lookup in the set of ASCII characters
// of the uppercased text.
Codes AllowedCodes(const QString &allowed)
{
    Codes codes {};
    if (allowed.isEmpty()) {
        std::fill(codes.begin() + FirstPrintable, codes.end(), true);
        return codes;
    }
    Codes inUpperText {};
    for (const QChar c : allowed.toUpper()) {
        if (c.unicode() < CodeCount)
            inUpperText[c.unicode()] = true;
    }
    // On the ASCII codes a draw can give, Unicode's uppercasing is the ASCII one.
    for (int code = FirstPrintable; code < CodeCount; ++code)
        codes[code] = inUpperText[AsciiUpper(QChar(code)).unicode()];
    return codes;
}

} // namespace

QString MakePassword(qint32 length, const QString &allowed, RandomSource &random)
{
    // The codes a draw may still take. Repetition is judged exactly, and only
    // when there is an allowed text: then a code closes once it is used.
    Codes open = AllowedCodes(allowed);
    const bool noRepeats = !allowed.isEmpty();
    int left = int(std::count(open.begin(), open.end(), true));

    QString result;
    result.reserve(std::clamp(length, 0, left));
    // Once no code is open, every further attempt would fail and append
    // nothing, so the remaining positions are skipped without drawing.
    for (qint32 position = 0; position < length && left > 0; ++position) {
        for (int attempt = 0; attempt < AttemptsPerPosition; ++attempt) {
            // A fresh draw from the source every attempt: no attempt depends
            // on the one before it or on the time of the press.
            const auto code = int(random.below(CodeCount));
            if (!open[code])
                continue;
            result.append(QChar(code));
            if (noRepeats) {
                open[code] = false;
                --left;
            }
            break;
        }
    }
    return result;
}
