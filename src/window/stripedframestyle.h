// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QImage;

// The application's style, with a group box's frame drawn in strips of fewer
// than 64 device rows. Qt's raster engine splits a stretched picture of 96
// rows or more among helper threads, which it starts for the purpose (one per
// core) and keeps for half a minute; Fusion draws a group box's frame from a
// picture stretched to the box, so a tall group box started two threads, each
// with its own stack and heap, at the window's first paint. Each strip is
// clipped on whole device rows and drawn by the same code, so the pixels are
// the same.
//
// Over Fusion, the frame's picture is also handed to Fusion ready decoded, as
// it was built in (window/CMakeLists.txt): Fusion would otherwise read it from
// a PNG at the first paint, and the PNG decoder's code, tables and buffers
// raise the window's peak memory by some 200 KiB.
//
// A push button's caption is laid out in the button's own direction: Qt 6.4
// lays it out in the painter's, which starts as the application's, so a
// left-to-right button in a right-to-left window showed "Quorvel!" as
// "!Quorvel".
class StripedFrameStyle final : public QProxyStyle
{
public:
    // Takes over style, as QProxyStyle does.
    explicit StripedFrameStyle(QStyle *style);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// Puts picture where Fusion looks for its group box frame's picture before it
// reads it from its PNG, and so draws with it from then on. A picture that
// Fusion no longer looks for there costs only its own few KiB.
void SeedFramePicture(const QImage &picture);
