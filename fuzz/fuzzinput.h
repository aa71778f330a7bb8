// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both fuzz targets share: reading control values from the fuzzer's
// bytes, a random source those bytes steer, and the abort that reports a
// broken rule.
#include "core/randomsource.h"
#include "support/controlstate.h"

#include <QString>
#include <Qt>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Aborts, which libFuzzer reports as a finding; the message names the rule,
// never the password.
inline void Require(bool holds, const char *rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

// Control values from the front of the input: single bytes, and texts as a
// header byte h and then h & 0x7f characters, Latin-1 bytes or with bit 7 set
// UTF-16LE code units (any Unicode, lone surrogates and NUL included).
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t byte() { return m_size > 0 ? (--m_size, *m_data++) : 0; }

    QString text()
    {
        const std::uint8_t header = byte();
        const int count = header & 0x7f;
        QString result;
        for (int i = 0; i < count && m_size > 0; ++i) {
            if (header & 0x80) {
                const std::uint8_t low = byte();
                result.append(QChar(char16_t(low | byte() << 8)));
            } else {
                result.append(QChar(char16_t(byte())));
            }
        }
        return result;
    }

    const std::uint8_t *rest() const { return m_data; }
    std::size_t restSize() const { return m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// The input's last bytes steer the draws; after them a fixed splitmix64
// stream takes over, so every input is reproducible and no input can starve
// the command of qualifying draws.
class ByteRandom final : public RandomSource
{
public:
    ByteRandom(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    quint32 next32() override
    {
        if (m_size >= 4) {
            const quint32 value = quint32(m_data[0]) | quint32(m_data[1]) << 8
                | quint32(m_data[2]) << 16 | quint32(m_data[3]) << 24;
            m_data += 4;
            m_size -= 4;
            return value;
        }
        quint64 z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return quint32((z ^ (z >> 31)) >> 32);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    quint64 m_state = 0;
};

// A case box from two bits: 0 unchecked, 1 grayed, 2 or 3 checked.
inline Qt::CheckState CaseState(int bits)
{
    return bits == 0 ? Qt::Unchecked : bits == 1 ? Qt::PartiallyChecked : Qt::Checked;
}

// The controls as a press finds them, and whether the clipboard takes text:
// one byte of flags (mode, both case boxes with grayed, a refusing
// clipboard), then the length, allowed, password and clipboard texts.
struct Press
{
    ControlState state;
    bool clipboardWorks = true;
};

inline Press ReadPress(Input &input)
{
    const std::uint8_t flags = input.byte();
    Press press;
    press.state.any = flags & 1;
    press.state.lower = CaseState(flags >> 1 & 3);
    press.state.upper = CaseState(flags >> 3 & 3);
    press.clipboardWorks = !(flags & 0x20);
    press.state.length = input.text();
    press.state.chars = input.text();
    press.state.password = input.text();
    press.state.clipboard = input.text();
    return press;
}
