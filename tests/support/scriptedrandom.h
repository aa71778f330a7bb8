// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/randomsource.h"

#include <QList>

// Hands out the given values in order, so a test knows every draw. Once the
// script runs out it keeps answering 0; draws() counts every draw.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<quint32> values)
        : m_values(std::move(values))
    { }

    quint32 next32() override
    {
        const qsizetype at = m_draws++;
        return at < m_values.size() ? m_values[at] : 0;
    }

    qsizetype draws() const { return m_draws; }

private:
    QList<quint32> m_values;
    qsizetype m_draws = 0;
};
