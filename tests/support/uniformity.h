// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/randomsource.h"
#include "support/chisquare.h"

#include <QTest>

// What the chi-square tests share: the deliberately biased sources that they
// must reject, the sample size and the verdict, which rejects at p < 10^-7.

constexpr double UniformityAlpha = 1e-7;
constexpr int UniformitySamples = 200'000;

enum class Source { System, DoubledCode, SmallRangeModulo };
Q_DECLARE_METATYPE(Source)

// The value a source returns so that the edition's draw gives code.
using ValueForCode = quint32 (*)(int code);

// One code twice as likely as any other: about one value in 127 is the value
// of "k", which a fair source gives once in 127.
template<ValueForCode valueFor> class DoubledCodeRandom final : public RandomSource
{
public:
    quint32 next32() override
    {
        return SystemRandom().below(127) == 0 ? valueFor('k') : SystemRandom().next32();
    }
};

// The classic modulo bias: a number below 1000 reduced modulo 127, so codes 0
// to 110 come 8 times in 1000 and codes 111 to 126 ("o" to "~") only 7.
template<ValueForCode valueFor> class SmallRangeModuloRandom final : public RandomSource
{
public:
    quint32 next32() override { return valueFor(int(SystemRandom().below(1000) % 127)); }
};

template<ValueForCode valueFor> RandomSource &SourceFor(Source source)
{
    static DoubledCodeRandom<valueFor> doubled;
    static SmallRangeModuloRandom<valueFor> modulo;
    switch (source) {
    case Source::DoubledCode:
        return doubled;
    case Source::SmallRangeModulo:
        return modulo;
    case Source::System:
        break;
    }
    return SystemRandom();
}

// Passes a uniform row whose test accepts, and a biased row whose test rejects.
inline void CheckVerdict(const ChiSquare &test, bool uniform)
{
    const double p = PValue(test);
    const QString summary = QStringLiteral("chi-square %1 with %2 degrees of freedom, p = %3")
                                .arg(test.statistic, 0, 'f', 1)
                                .arg(test.degreesOfFreedom)
                                .arg(p, 0, 'g', 3);
    qInfo("%s", qPrintable(summary));
    if (uniform)
        QVERIFY2(p >= UniformityAlpha, qPrintable(summary));
    else
        QVERIFY2(p < UniformityAlpha, qPrintable("bias not detected: " + summary));
}
