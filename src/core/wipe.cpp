// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wipe.h"

namespace {

// isDetached() is false for a shared buffer and for one that is not
// allocated (null or static), so data() below never copies one. Only the
// characters are known to be the string's: capacity() counts from the start
// of the allocation, and since Qt 6 data() may stand after free space there
// (after remove(0, n), say), which no public call measures.
template<class Text> bool WipeIfOnlyHolder(Text &text)
{
    const bool only = text.isDetached();
    if (only)
        WipeBytes(text.data(), std::size_t(text.size()) * sizeof(*text.data()));
    text = Text();
    return only;
}

} // namespace

bool Wipe(QString &text)
{
    return WipeIfOnlyHolder(text);
}

bool Wipe(QByteArray &bytes)
{
    return WipeIfOnlyHolder(bytes);
}
