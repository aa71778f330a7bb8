// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/captiondirectionstyle.h"

#include <QPainter>
#include <QStyleOption>

// Leaves all drawing to the base style, and switches the painter's direction around that call only
// for a push button label whose direction differs.
void CaptionDirectionStyle::drawControl(ControlElement element, const QStyleOption *option,
                                        QPainter *painter, const QWidget *widget) const
{
    if (element != CE_PushButtonLabel || painter->layoutDirection() == option->direction) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The painter is the caller's, so the changed direction must not outlast this label.
    painter->save();
    painter->setLayoutDirection(option->direction);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}
