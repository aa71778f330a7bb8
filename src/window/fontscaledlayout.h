// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class QFont;
class QLineEdit;
class QWidget;

// The windows are laid out to the pixel, as their forms were drawn, for Qt's
// default font on a desktop that has only DejaVu: DejaVu Sans 9 pt. A desktop
// with a larger or taller font would clip every caption, and the windows keep
// a fixed size, so the whole layout grows by one factor instead, as scaled
// forms always did: positions and sizes keep their proportions and every text
// keeps its room.
//
// Grows the window, and every control on it and in its group boxes, from
// their places as drawn by one factor: the largest of the ratios of the
// fonts' line heights to the drawn fonts' and of each caption's width to its
// control's. A smaller font keeps the layout as drawn. The window keeps a
// fixed size. Each of boxTexts' boxes grows the window too until it shows its
// text whole. A window laid out right to left has its form mirrored.
//
// The password box shows the password in a fixed-pitch font (FixedPitchFont
// of the desktop's, never smaller than the window's own text) from the first
// press on: it gets that font after the box is first drawn, from the event
// loop, or as soon as it is given text, whichever comes first (before the
// window shows when the desktop's fixed-width font is the larger); the layout
// grows then if that font's lines need more room than the window's.
void ScaleLayoutToFonts(QWidget &window, QLineEdit &passwordBox,
                        const QHash<const QWidget *, QString> &boxTexts = {});

// The font with the family fontconfig chooses for "monospace" when it names
// that generic family, as the desktops without a font of their own do;
// otherwise the font itself. Qt chooses the same family, at a greater cost.
QFont ChosenMonospace(const QFont &font);

// The font itself, drawing from no other font, when Qt reports it fixed pitch
// and it holds every printable ASCII character (all a password can hold);
// otherwise the first installed Latin family, by name, that is and does, at
// the same size and style.
QFont FixedPitchFont(const QFont &font);
