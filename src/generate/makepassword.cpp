// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/makepassword.h"

#include "core/asciicase.h"
#include "core/randomsource.h"
#include "core/wipe.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace generate {

namespace {

constexpr int CodeCount = 127;
// Control characters never qualify: a NUL cuts a clipboard copy short and none
// of them can be typed where the password is needed.
constexpr int FirstPrintable = 32;
// Outer bound on draws; the early stop below ends every real call long before.
constexpr qint32 AttemptLimit = 10'000'000;

using Forms = std::array<bool, CodeCount>;

// The lowercase forms that may be drawn, compared as Unicode: a character
// outside ASCII in the allowed text simply matches no draw.
Forms QualifyingForms(const QString &allowed)
{
    Forms forms {};
    if (allowed.isEmpty()) {
        for (int code = FirstPrintable; code < CodeCount; ++code)
            forms[AsciiLower(QChar(code)).unicode()] = true;
        return forms;
    }
    for (const QChar c : allowed) {
        const char16_t form = AsciiLower(c).unicode();
        if (form >= FirstPrintable && form < CodeCount)
            forms[form] = true;
    }
    return forms;
}

} // namespace

int DrawCode(quint32 seed)
{
    const quint32 next = seed * StepMultiplier + StepIncrement;
    return int((quint64(next) * CodeCount) >> 32);
}

quint32 SeedsDrawing(int code)
{
    // The generator's step is a bijection of the 32-bit values (its multiplier
    // is odd), so a code has as many seeds as step outputs that scale to it.
    const auto firstOutput = [](quint64 code) {
        return ((code << 32) + CodeCount - 1) / CodeCount;
    };
    return quint32(firstOutput(quint64(code) + 1) - firstOutput(quint64(code)));
}

int QualifyingCount(const QString &allowed)
{
    const Forms forms = QualifyingForms(allowed);
    return int(std::count(forms.begin(), forms.end(), true));
}

QString MakePassword(qint32 length, const QString &allowed, RandomSource &random)
{
    // Forms below 32 are never open, so control characters need no check of
    // their own; a form is closed once used.
    Forms open = QualifyingForms(allowed);
    // Stopping at the number of open forms ends the call as soon as nothing
    // can qualify any more instead of spinning to the attempt limit.
    const qsizetype wanted
        = std::clamp<qsizetype>(length, 0, std::count(open.begin(), open.end(), true));

    // Written without a branch on the drawn value: random branches mispredict
    // half the time and would cost more than the draw itself.
    std::array<char16_t, CodeCount> drawn;
    qsizetype accepted = 0;
    for (qint32 attempts = 0; accepted < wanted && attempts <= AttemptLimit; ++attempts) {
        // A fresh seed from the source before every draw: no draw depends on
        // the one before it or on the time of the press.
        const auto code = char16_t(DrawCode(random.next32()));
        const char16_t form = AsciiLower(QChar(code)).unicode();
        drawn[accepted] = code;
        accepted += open[form];
        open[form] = false;
    }
    QString password(reinterpret_cast<const QChar *>(drawn.data()), accepted);
    // Both tell the password: its characters, and which forms it closed.
    Wipe(drawn);
    Wipe(open);
    return password;
}

Strength PasswordStrength(qint32 length, const QString &allowed, Casing casing)
{
    // A form's odds are the seeds of its codes, both cases for a letter. Forms
    // whose codes have the same seed counts are alike for every later draw.
    std::map<std::pair<quint32, quint32>, int> alike;
    const Forms open = QualifyingForms(allowed);
    for (int form = FirstPrintable; form < CodeCount; ++form) {
        if (!open[form])
            continue;
        const int upper = AsciiUpper(QChar(form)).unicode();
        ++alike[{ SeedsDrawing(form), upper != form ? SeedsDrawing(upper) : 0 }];
    }
    QList<CharacterKind> kinds;
    int forms = 0;
    for (const auto &[seeds, count] : alike) {
        const double weight = double(seeds.first) + double(seeds.second);
        // Kept as drawn, a letter also tells which of its cases came.
        const double caseBits = casing == Casing::AsDrawn
            ? Entropy({ seeds.first / weight, seeds.second / weight })
            : 0;
        kinds.append({ count, weight, caseBits, -1 });
        forms += count;
    }
    // The attempt limit plays no part: reaching it needs one open form to be
    // missed by hundreds of thousands of draws in a row, odds below 10^-1000.
    const int wanted = std::clamp<qint32>(length, 0, forms);
    return { DrawEntropies(kinds, wanted).constLast(), double(wanted) };
}

} // namespace generate
