// SPDX-License-Identifier: GPL-3.0-or-later
#include "makepassword.h"

#include "asciicase.h"
#include "randomsource.h"

#include <algorithm>
#include <array>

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
    const quint32 next = seed * 134775813u + 1u;
    return int((quint64(next) * CodeCount) >> 32);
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
    return QString(reinterpret_cast<const QChar *>(drawn.data()), accepted);
}
