// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/randomsource.h"

#include <cerrno>
#include <cstdlib>
#include <sys/random.h>

quint32 SystemRandomSource::next32()
{
    if (m_next == m_block.size())
        refill();
    const quint32 value = m_block[m_next];
    m_block[m_next++] = 0; // a used value has no business staying in memory
    return value;
}

void SystemRandomSource::refill()
{
    auto *bytes = reinterpret_cast<unsigned char *>(m_block.data());
    std::size_t filled = 0;
    const std::size_t wanted = sizeof(m_block);
    while (filled < wanted) {
        const ssize_t got = getrandom(bytes + filled, wanted - filled, 0);
        if (got > 0)
            filled += std::size_t(got);
        else if (got < 0 && errno != EINTR)
            std::abort(); // no secure randomness: no password at all
    }
    m_next = 0;
}

RandomSource &SystemRandom()
{
    static SystemRandomSource source;
    return source;
}
