// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <cmath>
#include <limits>

// Pearson's goodness-of-fit test for tests of random draws: how far observed
// counts lie from the counts a fair generator would give, and how likely a
// distance that large is by chance alone.
struct ChiSquare
{
    double statistic = 0;
    int degreesOfFreedom = 0;
};

// Observed counts against probabilities that sum to 1, one per cell.
inline ChiSquare ChiSquareOf(const QList<qint64> &observed, const QList<double> &probabilities)
{
    Q_ASSERT(observed.size() == probabilities.size() && !observed.isEmpty());
    qint64 total = 0;
    for (const qint64 count : observed)
        total += count;
    ChiSquare result { 0, int(observed.size()) - 1 };
    for (qsizetype cell = 0; cell < observed.size(); ++cell) {
        const double expected = double(total) * probabilities[cell];
        const double difference = double(observed[cell]) - expected;
        result.statistic += difference * difference / expected;
    }
    return result;
}

// Observed counts against every cell equally likely.
inline ChiSquare ChiSquareUniform(const QList<qint64> &observed)
{
    return ChiSquareOf(observed, QList<double>(observed.size(), 1.0 / double(observed.size())));
}

// Independent tests pooled into one: statistics and degrees of freedom add up.
inline ChiSquare operator+(const ChiSquare &a, const ChiSquare &b)
{
    return { a.statistic + b.statistic, a.degreesOfFreedom + b.degreesOfFreedom };
}

// Q(a, x), the upper regularized incomplete gamma function, evaluated exactly
// rather than by a normal approximation: the tests work in the far tail (p
// around 10^-7), where approximations are least accurate. The series converges
// fast below a + 1, Lentz's continued fraction above it.
inline double UpperRegularizedGamma(double a, double x)
{
    if (x <= 0)
        return 1;
    constexpr double Epsilon = 1e-15;
    constexpr int Steps = 10'000;
    const double logPrefix = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < Steps && std::abs(term) > std::abs(sum) * Epsilon; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - sum * std::exp(logPrefix);
    }
    constexpr double Tiny = std::numeric_limits<double>::min() / Epsilon;
    double b = x + 1 - a;
    double c = 1 / Tiny;
    double d = 1 / b;
    double fraction = d;
    for (int n = 1; n < Steps; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < Tiny ? Tiny : d;
        c = b + an / c;
        c = std::abs(c) < Tiny ? Tiny : c;
        d = 1 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1) < Epsilon)
            break;
    }
    return std::exp(logPrefix) * fraction;
}

// The chance that a fair generator gives a statistic at least this large.
inline double PValue(const ChiSquare &test)
{
    return UpperRegularizedGamma(test.degreesOfFreedom / 2.0, test.statistic / 2.0);
}
