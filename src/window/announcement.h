// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;

// What a press tells a listener, never the password: that a new one is on
// the clipboard, or that the press made none and left the clipboard alone.
QString PressAnnouncement(bool copied);

// Says PressAnnouncement() to a screen reader, politely (after what it is
// saying), from the button that was pressed.
void AnnouncePress(QAbstractButton &button, bool copied);
