// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wipe.h"

namespace {

// isDetached() is false for a shared buffer and for one that is not
// allocated (null or static), so data() below never copies one.
template<class Text> bool WipeIfOnlyHolder(Text &text)
{
    const bool only = text.isDetached();
    if (only)
        WipeBytes(text.data(), std::size_t(text.capacity()) * sizeof(*text.data()));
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
