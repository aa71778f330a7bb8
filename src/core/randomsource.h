// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

// Everything that draws goes through a RandomSource, so tests can hand the
// password code a scripted one and the programs hand it the system's.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // 32 bits, every value equally likely.
    virtual quint32 next32() = 0;

    // A value from 0 to bound - 1, every value equally likely (bound > 0).
    // Values below bound map to themselves. Inline, so that a constant bound
    // turns the divisions into multiplications.
    quint32 below(quint32 bound)
    {
        // The 2^32 mod bound values at the top of the range are left over
        // after the last full run of 0..bound-1 and would favour the low
        // results; they are drawn again.
        const quint32 last = quint32(-1) - quint32(-bound) % bound;
        for (;;) {
            const quint32 value = next32();
            if (value <= last)
                return value % bound;
        }
    }
};

// The operating system's cryptographic generator (getrandom). It is read in
// blocks because one system call per draw would dominate the cost of a
// password; a failing generator ends the program rather than weakening it.
class SystemRandomSource final : public RandomSource
{
public:
    quint32 next32() override;

private:
    void refill();

    std::array<quint32, 256> m_block {};
    std::size_t m_next = m_block.size();
};

// The one system source of the process.
RandomSource &SystemRandom();
