// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The windows are laid out to the pixel, as their forms were drawn, for Qt's
// default font on a Linux desktop ("Sans Serif" 9 pt). A desktop set to a
// larger font would clip every caption, and the windows keep a fixed size, so
// the whole layout grows by one factor instead, as scaled forms always did:
// positions and sizes keep their proportions and every text keeps its room.
//
// Shows the password in the desktop's fixed-width font, where l, I and 1 or O
// and 0 cannot be mistaken (never smaller than the window's own text), then
// grows the window, and every control on it and in its group boxes, from
// their places as drawn by the largest of the ratios of the fonts' heights and
// of the window font's average character width. A smaller font keeps the
// layout as drawn. The window keeps a fixed size.
void ScaleLayoutToFonts(QWidget &window, QWidget &passwordBox);
