// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: writes a picture's decoded pixels (window/picturebits.h).
//   write_picture_bits INPUT OUTPUT
// INPUT is a picture file, or a picture that Qt Widgets builds in (":/...").
// One that is missing writes an empty OUTPUT, which a window reads as no
// picture and does without.
#include "window/picturebits.h"

#include <QImage>
#include <QSaveFile>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: write_picture_bits INPUT OUTPUT\n", stderr);
        return 2;
    }
    // Links Qt Widgets, and with it the pictures it builds in, where a linker
    // would drop a library that nothing here calls.
    [[maybe_unused]] volatile auto widgets = &QStyleFactory::keys;
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QImage image(input);
    if (image.isNull() && !input.startsWith(u':')) {
        std::fprintf(stderr, "write_picture_bits: cannot read %s\n", argv[1]);
        return 1;
    }
    // Whole or not at all: a build stopped halfway leaves no OUTPUT that
    // looks up to date.
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)
        || (!image.isNull() && output.write(PictureBits(image)) < 0) || !output.commit()) {
        std::fprintf(stderr, "write_picture_bits: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
