// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/stripedframestyle.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

// Below the 96 rows from which Qt shares out a fill.
constexpr int StripRows = 64;

} // namespace

StripedFrameStyle::StripedFrameStyle(QStyle *style)
    : QProxyStyle(style)
{ }

void StripedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const QTransform toDevice = painter->deviceTransform();
    if (element != PE_FrameGroupBox || toDevice.type() > QTransform::TxScale
        || !toDevice.isInvertible()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Strip edges on whole device rows, so that every row falls in one strip
    // whatever the scale.
    const QRectF onDevice = toDevice.mapRect(QRectF(option->rect));
    const QTransform fromDevice = toDevice.inverted();
    const qreal bottom = std::ceil(onDevice.bottom());
    for (qreal top = std::floor(onDevice.top()); top < bottom; top += StripRows) {
        const QRectF strip(onDevice.left() - 1, top, onDevice.width() + 2,
                           std::min<qreal>(StripRows, bottom - top));
        painter->save();
        painter->setClipRect(fromDevice.mapRect(strip), Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
}
