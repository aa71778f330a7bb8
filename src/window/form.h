// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// What both windows do to their form once it is set up: a fixed single
// border (no maximize button, no resizing), the layout grown to the
// desktop's font and language until the allowed-character box shows the
// default list whole, the button's caption (the product's name) and the
// password shown left to right in every language and drawn without leaving
// a copy behind (window/passwordbox.h), and Tab entering the two choices at
// the checked one.
void SetUpFixedForm(QWidget &window, QPushButton &button, QLineEdit &password, QLineEdit &chars,
                    QRadioButton &any, QRadioButton &these);

// The allowed text a fresh window offers, its start in view rather than the
// end where setting a text leaves the cursor.
void ShowDefaultChars(QLineEdit &chars);

// After a press: the password box describes the password it shows, to the
// pointer and to a screen reader; nothing changes when the press made none.
void ShowStrength(QLineEdit &password, const std::optional<QString> &description);
