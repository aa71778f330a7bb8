// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/asciicase.h"
#include "core/randomsource.h"
#include "core/strength.h"
#include "support/uniformity.h"

#include <QHash>
#include <QString>
#include <QTest>

#include <cmath>

// What the strength tests of both editions share: a distribution of passwords
// found by walking every way a draw can go, and the check of passwords really
// drawn against it. Passwords are compared, counted and never shown.

using Distribution = QHash<QString, double>;

inline QString Cased(const QString &password, Casing casing)
{
    switch (casing) {
    case Casing::Lowercase:
        return AsciiLower(password);
    case Casing::Uppercase:
        return AsciiUpper(password);
    case Casing::AsDrawn:
        break;
    }
    return password;
}

inline double EntropyOf(const Distribution &odds)
{
    return Entropy(odds.values());
}

inline double ExpectedLength(const Distribution &odds)
{
    double length = 0;
    for (auto it = odds.cbegin(); it != odds.cend(); ++it)
        length += it.value() * double(it.key().size());
    return length;
}

// The computed strength agrees with the walk over every password.
inline void CheckAgainstWalk(const Distribution &walked, const Strength &strength)
{
    QVERIFY2(std::abs(strength.bits - EntropyOf(walked)) < 1e-9,
             qPrintable(QStringLiteral("computed %1 bits, walked %2")
                            .arg(strength.bits, 0, 'f', 12)
                            .arg(EntropyOf(walked), 0, 'f', 12)));
    QVERIFY(std::abs(strength.length - ExpectedLength(walked)) < 1e-12);
}

// Draws UniformitySamples passwords and checks them against expected: every
// one must be possible, their frequencies must pass the chi-square test
// (outcomes rarer than 5 expected draws are left out, where the test means
// little, and the rest taken as the whole), and the entropy of the measured
// frequencies must come close to bits. That estimate falls short by a bias
// of about (outcomes - 1) / (2 N ln 2) bits and spreads with the standard
// deviation of -log2 p over the passwords, divided by the root of N; it may
// miss by the bias plus six standard deviations, odds below 10^-8.
template<typename Draw> void CheckMeasured(const Distribution &expected, double bits, Draw draw)
{
    Distribution counts;
    for (int i = 0; i < UniformitySamples; ++i) {
        const QString password = draw();
        QVERIFY2(expected.contains(password), "a password the walk found impossible");
        counts[password] += 1;
    }

    QList<qint64> observed;
    QList<double> probabilities;
    double kept = 0;
    double meanSquare = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        meanSquare += it.value() * std::log2(it.value()) * std::log2(it.value());
        if (it.value() * UniformitySamples < 5)
            continue;
        observed.append(qint64(counts.value(it.key())));
        probabilities.append(it.value());
        kept += it.value();
    }
    for (double &p : probabilities)
        p /= kept;
    CheckVerdict(ChiSquareOf(observed, probabilities), true);

    Distribution frequencies;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        frequencies.insert(it.key(), it.value() / UniformitySamples);
    const double measured = EntropyOf(frequencies);
    const double bias = double(expected.size() - 1) / (2 * UniformitySamples * std::log(2.0));
    const double walked = EntropyOf(expected);
    const double spread = std::sqrt((meanSquare - walked * walked) / UniformitySamples);
    qInfo("measured %.4f bits, computed %.4f bits, allowed miss %.4f bits", measured, bits,
          bias + 6 * spread);
    QVERIFY2(std::abs(measured - bits) <= bias + 6 * spread,
             "measured entropy far from the computed one");
}

// The settings a strength test's rows give: the length, the allowed text and
// what the case boxes do.
inline void AddSettingColumns()
{
    QTest::addColumn<qint32>("length");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<Casing>("casing");
}

// The row's setting, computed by an edition's PasswordStrength, against the
// edition's walk over every password.
template<typename Walk, typename StrengthOf>
void CheckRowAgainstWalk(Walk walked, StrengthOf strength)
{
    QFETCH(qint32, length);
    QFETCH(QString, allowed);
    QFETCH(Casing, casing);
    CheckAgainstWalk(walked(length, allowed, casing), strength(length, allowed, casing));
}

// The row's setting against passwords really drawn by an edition's
// MakePassword with the system source.
template<typename Walk, typename StrengthOf, typename Make>
void CheckRowMeasured(Walk walked, StrengthOf strength, Make make)
{
    QFETCH(qint32, length);
    QFETCH(QString, allowed);
    QFETCH(Casing, casing);
    CheckMeasured(walked(length, allowed, casing), strength(length, allowed, casing).bits,
                  [&] { return Cased(make(length, allowed, SystemRandom()), casing); });
}
