// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form.h"

#include "core/defaultchars.h"
#include "window/fontscaledlayout.h"
#include "window/keyboardfocus.h"
#include "window/passwordbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void SetUpFixedForm(QWidget &window, QPushButton &button, QLineEdit &password, QLineEdit &chars,
                    QRadioButton &any, QRadioButton &these)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint);
    // In a right-to-left window the punctuation of "Quorvel!" and of a
    // password would otherwise move to the other end.
    button.setLayoutDirection(Qt::LeftToRight);
    password.setLayoutDirection(Qt::LeftToRight);
    // The painter first: an event filter installed later sees the box's
    // events before it, and the font's choice waits for its first paint.
    DrawPasswordWithoutCopies(password);
    ScaleLayoutToFonts(window, password, { { &chars, DefaultChars } });
    KeepTabStopOnCheckedChoice({ &any, &these });
}

void ShowDefaultChars(QLineEdit &chars)
{
    chars.setText(DefaultChars);
    chars.home(false);
}

void ShowStrength(QLineEdit &password, const std::optional<QString> &description)
{
    if (!description)
        return;
    password.setToolTip(*description);
    password.setAccessibleDescription(*description);
}
