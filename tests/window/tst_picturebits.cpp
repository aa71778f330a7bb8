// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picturebits.h"

#include <QColor>
#include <QTest>

#include <array>
#include <cstring>

namespace {

// A picture whose every pixel differs, with see-through ones where it can.
QImage Sample(QImage::Format format, int width = 5, int height = 3)
{
    QImage sample(width, height, format);
    if (format == QImage::Format_Indexed8)
        sample.setColorTable({ qRgba(255, 0, 0, 128), qRgb(0, 255, 0), qRgba(0, 0, 255, 0) });
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (format == QImage::Format_Indexed8)
                sample.setPixel(x, y, uint(x + y) % 3);
            else
                sample.setPixelColor(x, y, QColor(40 * x, 80 * y, 7 * x * y, 255 - 30 * x));
        }
    return sample;
}

QByteArray Header(quint32 width, quint32 height, quint32 format)
{
    const std::array<quint32, 3> header { width, height, format };
    return QByteArray(reinterpret_cast<const char *>(header.data()), sizeof header);
}

} // namespace

class TestPictureBits : public QObject
{
    Q_OBJECT

private slots:
    // What is written is read back pixel for pixel, in 32 bits a pixel.
    void roundTrip_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QImage::Format>("stored");
        QTest::addRow("ARGB32") << Sample(QImage::Format_ARGB32) << QImage::Format_ARGB32;
        QTest::addRow("premultiplied")
            << Sample(QImage::Format_ARGB32_Premultiplied) << QImage::Format_ARGB32_Premultiplied;
        QTest::addRow("RGB32") << Sample(QImage::Format_RGB32) << QImage::Format_RGB32;
        QTest::addRow("palette with see-through")
            << Sample(QImage::Format_Indexed8) << QImage::Format_ARGB32;
        QTest::addRow("grey") << Sample(QImage::Format_Grayscale8) << QImage::Format_RGB32;
        QTest::addRow("one pixel") << Sample(QImage::Format_ARGB32, 1, 1) << QImage::Format_ARGB32;
    }
    void roundTrip()
    {
        QFETCH(QImage, image);
        QFETCH(QImage::Format, stored);
        const QImage read = PictureFromBits(PictureBits(image));
        QCOMPARE(read.format(), stored);
        QCOMPARE(read, image.convertToFormat(stored));
    }

    // Bytes that are not a whole picture give none, and nothing is read
    // beyond them.
    void broken_data()
    {
        QTest::addColumn<QByteArray>("bits");
        const QByteArray whole = PictureBits(Sample(QImage::Format_ARGB32));
        const quint32 argb = QImage::Format_ARGB32;
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("half a header") << whole.left(6);
        QTest::addRow("header alone") << whole.left(12);
        QTest::addRow("a byte short") << whole.chopped(1);
        QTest::addRow("a byte over") << whole + 'x';
        QTest::addRow("no width") << Header(0, 3, argb);
        QTest::addRow("no height") << Header(5, 0, argb);
        QTest::addRow("8 bits a pixel")
            << Header(4, 1, QImage::Format_Indexed8) + QByteArray(16, '\0');
        QTest::addRow("not a format") << Header(1, 1, 0xffff) + QByteArray(4, '\0');
        // 2^32 / 4 wide: four bytes a pixel would wrap a 32-bit size to zero.
        QTest::addRow("wraps a size") << Header(1u << 30, 1, argb);
        QTest::addRow("wider than any picture")
            << Header(5000, 1, argb) + QByteArray(4 * 5000, '\0');
    }
    void broken()
    {
        QFETCH(QByteArray, bits);
        QVERIFY(PictureFromBits(bits).isNull());
    }

    // The window icon as built in is the picture rsvg-convert drew, as Qt's
    // PNG reader reads it: the icon looks as it did when the PNGs were built in.
    void builtInIconIsTheDrawnPicture_data()
    {
        QTest::addColumn<int>("side");
        for (int side : { 16, 24, 32, 48, 64, 128 })
            QTest::addRow("%d px", side) << side;
    }
    void builtInIconIsTheDrawnPicture()
    {
        QFETCH(int, side);
        const QImage drawn(QStringLiteral(TEST_ICON_FOLDER "/%1.png").arg(side));
        QVERIFY(!drawn.isNull());
        const QImage builtIn
            = ReadPictureBits(QStringLiteral(":/icons/testicon/%1.bits").arg(side));
        QCOMPARE(builtIn, drawn);
    }
};

QTEST_GUILESS_MAIN(TestPictureBits)
#include "tst_picturebits.moc"
