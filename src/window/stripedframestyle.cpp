// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/stripedframestyle.h"

#include "window/picturebits.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>

namespace {

// Below the 96 rows from which Qt shares out a fill.
constexpr int StripRows = 64;

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// value's lowest digits hexadecimal, lowest first, as Qt writes numbers into
// the key of a picture it has read.
QString LowestFirstHex(quint64 value, int digits)
{
    QString hex;
    for (int i = 0; i < digits; ++i, value >>= 4)
        hex += QLatin1Char("0123456789abcdef"[value & 15]);
    return hex;
}

// Where QPixmap::load() keeps a picture read from file in QPixmapCache, and
// looks for it first: "qt_pixmap", the path, then the file's time, its size
// and the pixel type (0, that of a QPixmap).
QString LoadedPictureKey(const QString &file)
{
    const QFileInfo info(file);
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath()
        + LowestFirstHex(quint32(info.lastModified().toSecsSinceEpoch()), 8)
        + LowestFirstHex(quint64(info.size()), 16) + LowestFirstHex(0, 8);
}
#endif

} // namespace

void SeedFramePicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(picture);
    // Qt 6.5 and later ask for the picture under this name before they load it.
    QPixmapCache::insert(QStringLiteral("fusion_groupbox"), pixmap);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 only loads it; its key reads the file's time, which costs the
    // time zone's loading, so later Qt is spared it.
    QPixmapCache::insert(LoadedPictureKey(QStringLiteral(QUORVEL_FRAME_PICTURE)), pixmap);
#endif
}

StripedFrameStyle::StripedFrameStyle(QStyle *style)
    : QProxyStyle(style)
{
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        SeedFramePicture(ReadPictureBits(QStringLiteral(QUORVEL_FRAME_BITS)));
}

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

void StripedFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (element != CE_PushButtonLabel || painter->layoutDirection() == option->direction) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setLayoutDirection(option->direction);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}
