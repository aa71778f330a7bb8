// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, with a push button's caption laid out in the
// button's own direction. Qt 6.4 lays it out in the painter's, which starts as
// the application's, so the left-to-right "Quorvel!" button of a right-to-left
// window showed "!Quorvel". Installed only in a right-to-left window.
class CaptionDirectionStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
