// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

// A picture as its decoded pixels, written at build time and built in, so
// that showing it decodes no PNG: a PNG decoder's code, tables and buffers
// would cost a window a few hundred KiB at its first paint. The bytes are the
// width, the height and the QImage::Format as 32-bit numbers, then the rows,
// all in the build machine's byte order, as only the build reads them back.

// The bytes of image, converted to 32 bits a pixel where it has fewer.
QByteArray PictureBits(const QImage &image);

// The picture in bits, or a null image where they are not a whole picture.
QImage PictureFromBits(QByteArrayView bits);

// The picture built in as name (":/..."), or a null image where there is none.
QImage ReadPictureBits(const QString &name);
