#include "makepassword.h"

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
    for (int code = FirstPrintable; code < CodeCount; ++code)
        codes[code] = inUpperText[QChar(code).toUpper().unicode()];
    return codes;
}

} // namespace

QString MakePassword(qint32 length, const QString &allowed, RandomSource &random)
{
    const Codes allowedCodes = AllowedCodes(allowed);
    // Repetition is judged exactly, and only when there is an allowed text.
    const bool noRepeats = !allowed.isEmpty();
    Codes used {};

    QString result;
    for (qint32 position = 0; position < length; ++position) {
        for (int attempt = 0; attempt < AttemptsPerPosition; ++attempt) {
            // A fresh draw from the source every attempt: no attempt depends
            // on the one before it or on the time of the press.
            const auto code = int(random.below(CodeCount));
            if (!allowedCodes[code] || (noRepeats && used[code]))
                continue;
            used[code] = true;
            result.append(QChar(code));
            break;
        }
    }
    return result;
}
