// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lengthtext.h"

#include <limits>

// Scans once from left to right: blanks, one sign, then digits up to the end, so trailing blanks
// or a second sign give no value.
std::optional<qint32> LengthValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;

    // Accumulate as a magnitude one past INT32_MAX so that -2147483648 fits.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // Tested after each digit, so magnitude stays far below the 64-bit limit however long the
        // text: 2147483648 stops here, -2147483648 passes.
        if (magnitude > limit)
            return std::nullopt;
    }
    return qint32(negative ? -magnitude : magnitude);
}
