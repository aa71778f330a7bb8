// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/typedkey.h"

#include <QKeyEvent>

int TypedKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    // By code point, so a character outside the 16-bit range is typed too.
    const QList<uint> typed = event.text().toUcs4();
    if (typed.isEmpty() || !QChar::isPrint(typed.front()))
        return 0;
    return int(typed.front());
}
