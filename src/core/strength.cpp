// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strength.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

Casing CasingOf(Qt::CheckState lowercase, Qt::CheckState uppercase)
{
    if (lowercase == Qt::Checked && uppercase == Qt::Unchecked)
        return Casing::Lowercase;
    if (lowercase == Qt::Unchecked && uppercase == Qt::Checked)
        return Casing::Uppercase;
    return Casing::AsDrawn;
}

QList<double> DrawEntropies(const QList<CharacterKind> &kinds, int draws)
{
    QList<double> entropies(qMax(draws, 0) + 1, 0.0);
    // A state is the count of open characters of each kind, packed into one
    // number with a digit per kind: no count exceeds the characters there are
    // (at most 127 codes), and the editions use at most six kinds, so it fits
    // with room to spare. One flat list a step, sorted to merge equal states,
    // keeps a press free of thousands of small allocations.
    quint64 radix = 1;
    for (const CharacterKind &kind : kinds)
        radix += quint64(kind.count);
    Q_ASSERT(std::pow(double(radix), double(kinds.size())) < 0x1p63);
    std::vector<quint64> place(kinds.size(), 1); // the value of one in each kind's digit
    for (qsizetype i = 1; i < kinds.size(); ++i)
        place[i] = place[i - 1] * radix;
    const auto count = [&](quint64 state, qsizetype kind) {
        return int(state / place[kind] % radix);
    };
    quint64 start = 0;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        start += quint64(kinds[i].count) * place[i];

    // The odds of each state after k draws. The entropy of the next character
    // depends on the state alone, so the chain rule sums it over the states.
    std::vector<std::pair<quint64, double>> states { { start, 1.0 } };
    std::vector<std::pair<quint64, double>> after;
    for (int k = 0; k < draws; ++k) {
        after.clear();
        double step = 0;
        for (const auto &[state, odds] : states) {
            double total = 0;
            for (qsizetype i = 0; i < kinds.size(); ++i)
                total += count(state, i) * kinds[i].weight;
            if (total <= 0) {
                after.emplace_back(state, odds); // nothing open: nothing more to draw
                continue;
            }
            for (qsizetype i = 0; i < kinds.size(); ++i) {
                const int open = count(state, i);
                if (open == 0)
                    continue;
                const double one = kinds[i].weight / total;
                const double any = open * one;
                step += odds * any * (kinds[i].extraBits - std::log2(one));
                quint64 next = state - place[i];
                if (kinds[i].next >= 0)
                    next += place[kinds[i].next];
                after.emplace_back(next, odds * any);
            }
        }
        std::sort(after.begin(), after.end());
        states.clear();
        for (const auto &[state, odds] : after) {
            if (!states.empty() && states.back().first == state)
                states.back().second += odds;
            else
                states.emplace_back(state, odds);
        }
        entropies[k + 1] = entropies[k] + step;
    }
    return entropies;
}

double Entropy(const QList<double> &probabilities)
{
    double bits = 0;
    for (const double p : probabilities)
        if (p > 0)
            bits -= p * std::log2(p);
    return bits;
}

QString DescribeStrength(const QString &password, double bits)
{
    if (password.isEmpty())
        return QCoreApplication::translate("Strength", "An empty password: 0 bits of entropy");
    // Settings that allow a single password, all but for odds below 1 in 10^4.
    if (bits < 0.05)
        return QCoreApplication::translate("Strength", "0 bits of entropy");
    const qint64 rounded = qRound64(bits);
    if (rounded == 0)
        return QCoreApplication::translate("Strength", "less than 1 bit of entropy");
    // One bit has its own text, so that English needs no catalogue for its
    // singular; every larger figure takes the plural forms of the language.
    if (rounded == 1)
        return QCoreApplication::translate("Strength", "about 1 bit of entropy");
    return QCoreApplication::translate("Strength", "about %n bits of entropy", nullptr,
                                       int(rounded));
}
