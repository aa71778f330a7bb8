// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/makepassword.h"

#include "core/asciicase.h"
#include "core/randomsource.h"
#include "core/wipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

constexpr int CodeCount = 127;
// Control characters never qualify: a NUL cuts a clipboard copy short and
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

    // Room for every character it can take, so that appending never moves
    // the password and leaves a freed copy of its start behind.
    QString result;
    // A negative length (a pasted "-5") reserves nothing.
    result.reserve(std::max(0, noRepeats ? std::min(length, left) : length));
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
    // It tells which characters the password holds.
    Wipe(open);
    return result;
}

Strength PasswordStrength(qint32 length, const QString &allowed, Casing casing)
{
    if (length < 1)
        return {};
    const Codes open = AllowedCodes(allowed);
    const int codes = int(std::count(open.begin(), open.end(), true));

    // Every open code is equally likely. Lowercased or uppercased, the two
    // cases of a letter give one character, twice as likely as a digit; with
    // repeats refused, one of them drawn leaves the other as a kind of its own.
    QList<CharacterKind> kinds;
    const bool repeats = allowed.isEmpty();
    if (casing == Casing::AsDrawn) {
        kinds.append({ codes, 1, 0, repeats ? 0 : -1 });
    } else {
        int pairs = 0;
        for (int code = 'a'; code <= 'z'; ++code)
            pairs += open[code] && open[AsciiUpper(QChar(code)).unicode()];
        kinds.append({ codes - 2 * pairs, 1, 0, repeats ? 0 : -1 });
        kinds.append({ pairs, 2, 0, repeats ? 1 : 0 });
    }

    // Any character: a position comes back empty only when 1000 draws all give
    // control codes, odds of (32/127)^1000, below 10^-599 and so beyond what a
    // double holds. Every position adds a character drawn afresh.
    if (repeats)
        return { length * DrawEntropies(kinds, 1).constLast(), double(length) };

    // How many codes the positions take: a position with n codes open takes one
    // unless its 1000 draws all miss them. Which codes come does not depend on
    // which positions failed, so the entropy is that of the count plus that of
    // the codes given the count. Once so many positions fail in a row that the
    // odds of codes still open underflow, the rest cannot change the figures.
    std::vector<double> taken(codes + 1, 0.0);
    taken[0] = 1;
    for (qint32 position = 0; position < length; ++position) {
        std::vector<double> after(codes + 1, 0.0);
        after[codes] = taken[codes];
        bool pending = false;
        for (int n = 0; n < codes; ++n) {
            const double miss = std::pow(1 - double(codes - n) / CodeCount, AttemptsPerPosition);
            after[n] += taken[n] * miss;
            after[n + 1] += taken[n] * (1 - miss);
            pending = pending || after[n] > 0;
        }
        taken = std::move(after);
        if (!pending)
            break;
    }
    const QList<double> countOdds(taken.begin(), taken.end());
    const QList<double> entropies = DrawEntropies(kinds, codes);
    Strength strength { Entropy(countOdds), 0 };
    for (int n = 0; n <= codes; ++n) {
        strength.bits += taken[n] * entropies[n];
        strength.length += taken[n] * n;
    }
    return strength;
}

} // namespace quorvel
