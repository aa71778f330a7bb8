// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picturebits.h"

#include <QResource>

#include <array>
#include <cstring>

namespace {

using Header = std::array<quint32, 3>;

// Far above any icon or frame, and far below an overflow of a size.
constexpr quint32 MaxSide = 4096;

// Both directions rely on this: four bytes a pixel is the only row layout that the writer and the
// reader handle.
bool ThirtyTwoBits(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray PictureBits(const QImage &image)
{
    // A null image stays null here, giving a header of zeros and no rows, which PictureFromBits
    // turns back into a null image.
    const QImage picture = ThirtyTwoBits(image.format())
        ? image
        : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                        : QImage::Format_RGB32);
    const Header header { quint32(picture.width()), quint32(picture.height()),
                          quint32(picture.format()) };
    QByteArray bits(reinterpret_cast<const char *>(header.data()), sizeof header);
    // Row by row, since an image's scan lines may be longer than its pixels; a 2 by 3 picture
    // gives 12 + 3 * 8 = 36 bytes.
    for (int y = 0; y < picture.height(); ++y)
        bits.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width() * 4);
    return bits;
}

QImage PictureFromBits(QByteArrayView bits)
{
    Header header;
    if (bits.size() < qsizetype(sizeof header))
        return QImage();
    std::memcpy(header.data(), bits.data(), sizeof header);
    const auto [width, height, format] = header;
    // The sides are bounded before the product is formed: 4 * 4096 * 4096 is 2^26, which fits the
    // 32-bit arithmetic used.
    if (!ThirtyTwoBits(QImage::Format(format)) || width == 0 || height == 0 || width > MaxSide
        || height > MaxSide || bits.size() != qsizetype(sizeof header + 4 * width * height))
        return QImage();
    QImage picture { int(width), int(height), QImage::Format(format) };
    const char *row = bits.data() + sizeof header;
    // Copied, so the picture doesn't depend on the bytes outliving the call.
    for (int y = 0; y < picture.height(); ++y, row += 4 * width)
        std::memcpy(picture.scanLine(y), row, 4 * width);
    return picture;
}

QImage ReadPictureBits(const QString &name)
{
    // A name with no resource yields empty data, shorter than a header, hence a null image.
    return PictureFromBits(QResource(name).uncompressedData());
}
