// SPDX-License-Identifier: GPL-3.0-or-later
#include "strength.h"

#include <QtMath>

#include <cmath>
#include <map>
#include <vector>

// Measures the entropy of passwords in bits and words it for display. DrawEntropies follows a draw
// whose stock of characters changes as they are used and returns a running total for each length,
// while Entropy sums a plain list of probabilities. StrengthHint turns a figure into text.
// CasingOf forces a case only when one box is checked and the other unchecked; a grayed box leaves
// the case as drawn. The functions share no state.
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
    // Entry k holds the bits after k draws, so entry 0 is 0 and a negative count yields that entry
    // alone.
    QList<double> entropies(qMax(draws, 0) + 1, 0.0);
    std::vector<int> start;
    for (const CharacterKind &kind : kinds)
        start.push_back(kind.count);
    // The odds of each state after k draws. The entropy of the next character
    // depends on the state alone, so the chain rule sums it over the states.
    std::map<std::vector<int>, double> states { { start, 1.0 } };
    for (int k = 0; k < draws; ++k) {
        std::map<std::vector<int>, double> after;
        double step = 0;
        for (const auto &[counts, odds] : states) {
            double total = 0;
            for (qsizetype i = 0; i < kinds.size(); ++i)
                total += counts[i] * kinds[i].weight;
            if (total <= 0) {
                after[counts] += odds; // nothing open: nothing more to draw
                continue;
            }
            for (qsizetype i = 0; i < kinds.size(); ++i) {
                if (counts[i] == 0)
                    continue;
                const double one = kinds[i].weight / total;
                const double any = counts[i] * one;
                // One kind of 4 characters with weight 1 and no extra bits adds log2(4) = 2 bits,
                // then log2(3) = 1.585 for the next draw.
                step += odds * any * (kinds[i].extraBits - std::log2(one));
                std::vector<int> next = counts;
                --next[i];
                // next is an index into kinds: using a character can open one of another kind, and
                // a negative value opens none.
                if (kinds[i].next >= 0)
                    ++next[kinds[i].next];
                // Different orders of drawing that reach the same counts merge here, which keeps
                // the number of states down.
                after[next] += odds * any;
            }
        }
        entropies[k + 1] = entropies[k] + step;
        states = std::move(after);
    }
    return entropies;
}

double Entropy(const QList<double> &probabilities)
{
    double bits = 0;
    // Zero is skipped because its logarithm is infinite and the product would be NaN.
    for (const double p : probabilities)
        if (p > 0)
            bits -= p * std::log2(p);
    return bits;
}

QString StrengthHint(const QString &password, double bits)
{
    if (password.isEmpty())
        return QStringLiteral("An empty password: 0 bits of entropy");
    // Settings that allow a single password, all but for odds below 1 in 10^4.
    if (bits < 0.05)
        return QStringLiteral("0 bits of entropy");
    // From 0.05 up to just under 0.5 this rounds to 0, and 1.4 becomes 1.
    const qint64 rounded = qRound64(bits);
    if (rounded == 0)
        return QStringLiteral("less than 1 bit of entropy");
    if (rounded == 1)
        return QStringLiteral("about 1 bit of entropy");
    return QStringLiteral("about %1 bits of entropy").arg(rounded);
}
