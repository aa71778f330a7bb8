// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/stripedframestyle.h"

#include "window/picturebits.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace {

// A group box far taller than a strip, drawn at a scale into a picture.
QImage Drawn(QStyle *style, qreal scale)
{
    QGroupBox box(QStringLiteral("Allow"));
    box.setStyle(style);
    box.resize(309, 300);
    QImage picture((QSizeF(box.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    box.render(&painter);
    return picture;
}

} // namespace

class TestStripedFrameStyle : public QObject
{
    Q_OBJECT

private slots:
    // Every device row lies in exactly one strip, whole or fractional scale:
    // a row drawn twice or missed would show as a line across the frame.
    void samePixels_data()
    {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : { 1.0, 1.25, 1.5, 1.75, 2.0, 3.0 })
            QTest::addRow("%g", scale) << scale;
    }
    void samePixels()
    {
        QFETCH(qreal, scale);
        const QString fusion = QStringLiteral("Fusion");
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(fusion));
        StripedFrameStyle striped(QStyleFactory::create(fusion));
        QCOMPARE(Drawn(&striped, scale), Drawn(plain.get(), scale));
    }

    // Fusion draws the frame from the picture handed to it, and so reads no
    // PNG: a Qt that looks for the picture elsewhere fails here.
    void fusionDrawsTheHandedPicture()
    {
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QPixmapCache::clear();
        SeedFramePicture(red);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage drawn = Drawn(fusion.get(), 1);
        QPixmapCache::clear();
        // The left edge, halfway down.
        QCOMPARE(drawn.pixelColor(0, drawn.height() / 2), QColor(Qt::red));
    }

    // The picture built in is the one Qt reads from its own PNG: the frame
    // looks as Fusion draws it, at whole and fractional scales.
    void builtInFrameIsFusions_data() { samePixels_data(); }
    void builtInFrameIsFusions()
    {
        QFETCH(qreal, scale);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPixmapCache::clear();
        const QImage fromPng = Drawn(fusion.get(), scale);
        QPixmapCache::clear();
        const QImage builtIn = ReadPictureBits(QStringLiteral(QUORVEL_FRAME_BITS));
        QVERIFY(!builtIn.isNull());
        SeedFramePicture(builtIn);
        QCOMPARE(Drawn(fusion.get(), scale), fromPng);
    }

    // A left-to-right button draws its caption the same in a right-to-left
    // application as in a left-to-right one: "Quorvel!", not "!Quorvel".
    void buttonCaptionInItsOwnDirection()
    {
        StripedFrameStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto drawn = [&style](Qt::LayoutDirection application) {
            QApplication::setLayoutDirection(application);
            QPushButton button(QStringLiteral("Quorvel!"));
            button.setStyle(&style);
            button.setLayoutDirection(Qt::LeftToRight);
            button.resize(200, 30);
            return button.grab().toImage();
        };
        const QImage rightToLeft = drawn(Qt::RightToLeft);
        QVERIFY(rightToLeft == drawn(Qt::LeftToRight));
    }
};

QTEST_MAIN(TestStripedFrameStyle)
#include "tst_stripedframestyle.moc"
