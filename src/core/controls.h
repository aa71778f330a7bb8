// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

// What a press of either edition's button needs of the window, so that a
// command runs the same on the real controls and on a plain fake in tests.
// Each edition's command adds what its press alone asks of them.
class Controls
{
public:
    virtual ~Controls() = default;

    virtual QString lengthText() const = 0;
    virtual void setLengthText(const QString &text) = 0;
    virtual QString charsText() const = 0;
    virtual void setCharsText(const QString &text) = 0;
    virtual QString passwordText() const = 0;
    virtual void setPasswordText(const QString &text) = 0;
    virtual void setGenerateEnabled(bool enabled) = 0;
    virtual bool anyChecked() const = 0;
    virtual Qt::CheckState lowercaseState() const = 0;
    virtual void setLowercaseState(Qt::CheckState state) = 0;
    virtual Qt::CheckState uppercaseState() const = 0;

    // Plain text marked as a secret, so clipboard managers keep it out of
    // their history.
    virtual void putSecretOnClipboard(const QString &password) = 0;
};

// The length box's text as the window opens, and what an empty box becomes.
inline const QString DefaultLengthText = QStringLiteral("8");

// What a draw may take: an empty text when "Any character" is chosen.
inline QString AllowedText(const Controls &controls)
{
    return controls.anyChecked() ? QString() : controls.charsText();
}
