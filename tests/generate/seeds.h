// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generate/makepassword.h"

#include <QList>
#include <QString>

// The seed whose generator step gives output: stepped back through the
// generator by the inverse of its multiplier.
inline quint32 SeedForOutput(quint32 output)
{
    quint32 inverse = generate::StepMultiplier;
    for (int i = 0; i < 5; ++i) // Newton's step doubles the correct low bits
        inverse *= 2u - generate::StepMultiplier * inverse;
    return (output - generate::StepIncrement) * inverse;
}

// The smallest generator output that DrawCode scales to code (0 for code 127,
// past the last output), found by bisection over DrawCode itself, which grows
// with the output, so that no formula of the draw is restated here.
inline quint32 FirstOutputOf(int code)
{
    quint64 low = 0;
    quint64 high = quint64(1) << 32;
    while (low < high) {
        const quint64 middle = (low + high) / 2;
        if (generate::DrawCode(SeedForOutput(quint32(middle))) >= code)
            high = middle;
        else
            low = middle + 1;
    }
    return quint32(low);
}

// The seed whose draw gives code, so a test can script exact characters.
inline quint32 SeedForCode(int code)
{
    return SeedForOutput(FirstOutputOf(code));
}

// One seed per character of drawn.
inline QList<quint32> SeedsFor(const QString &drawn)
{
    QList<quint32> seeds;
    for (const QChar c : drawn)
        seeds.append(SeedForCode(c.unicode()));
    return seeds;
}
