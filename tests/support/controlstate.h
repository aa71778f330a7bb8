// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/defaultchars.h"

#include <QMetaType>
#include <QString>
#include <Qt>

// Everything a press of either edition's button can see or change, as a
// fresh window shows it, with a previous password in its box and something
// else on the clipboard.
struct ControlState
{
    QString length = QStringLiteral("8");
    QString chars = DefaultChars;
    bool any = false;
    Qt::CheckState lower = Qt::Checked;
    Qt::CheckState upper = Qt::Unchecked;
    QString password = QStringLiteral("PrÄvious");
    QString clipboard = QStringLiteral("on the clipboard before");

    bool operator==(const ControlState &) const = default;
};
Q_DECLARE_METATYPE(ControlState)

// The fresh state with one change, for a table row.
inline ControlState With(auto change)
{
    ControlState state;
    change(state);
    return state;
}
