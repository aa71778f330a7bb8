// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QWidget;

// The windows are laid out to the pixel, as their forms were drawn, for Qt's
// default font on a Linux desktop ("Sans Serif" 9 pt). A desktop set to a
// larger font would clip every caption, and the windows keep a fixed size, so
// the whole layout grows by one factor instead, as scaled forms always did:
// positions and sizes keep their proportions and every text keeps its room.

// The font the generated password is shown in: the desktop's fixed-width one,
// where l, I and 1 or O and 0 cannot be mistaken, but never smaller than the
// window's own text.
QFont PasswordFont(const QFont &windowFont);

// How much a layout drawn for the reference fonts must grow for these fonts:
// the largest of the ratios of the fonts' heights and of the window font's
// average character width, and never below 1, so a smaller font keeps the
// layout as drawn.
qreal LayoutScale(const QFont &windowFont, const QFont &passwordFont);

// A rectangle scaled by its edges, so controls that touch keep touching.
QRect ScaledRect(const QRect &rect, qreal factor);

class FontScaledLayout
{
public:
    // Records the window's layout as drawn: the window's size and the place
    // of every control on it and in its group boxes.
    FontScaledLayout(QWidget &window, QWidget &passwordBox);

    // Sets the password box's font and lays the window out for the fonts it
    // has, from the layout as drawn.
    void apply();

private:
    QWidget &window;
    QWidget &passwordBox;
    QSize drawnSize;
    std::vector<std::pair<QWidget *, QRect>> drawn;
};
