// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;

// What a press did with the clipboard.
enum class PressOutcome {
    NewPassword, // a password drawn by this press copied
    SameAgain, // nothing drawn, the password the box still shows copied again
    NothingCopied, // the clipboard left as it was
};

// What a press tells a listener, never the password.
QString PressAnnouncement(PressOutcome outcome);

// Says PressAnnouncement() to a screen reader, politely (after what it is
// saying), from the button that was pressed.
void AnnouncePress(QAbstractButton &button, PressOutcome outcome);
