// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <optional>

class RandomSource;

namespace generate {

// What the generate command needs of the window, so that it runs the same on
// the real controls and on a plain fake in tests.
class GenerateControls
{
public:
    virtual ~GenerateControls() = default;

    virtual QString lengthText() const = 0;
    virtual void setLengthText(const QString &text) = 0;
    virtual QString charsText() const = 0;
    virtual void setCharsText(const QString &text) = 0;
    virtual QString passwordText() const = 0;
    virtual void setPasswordText(const QString &text) = 0;
    virtual void setGenerateEnabled(bool enabled) = 0;
    virtual bool anyChecked() const = 0;
    virtual bool thisChecked() const = 0;
    virtual Qt::CheckState lowercaseState() const = 0;
    virtual void setLowercaseState(Qt::CheckState state) = 0;
    virtual Qt::CheckState uppercaseState() const = 0;

    // Puts the password on the clipboard as plain text marked as a secret, so
    // clipboard managers keep it out of their history. False if the clipboard
    // could not take it.
    virtual bool copySecretToClipboard(const QString &password) = 0;
};

// One press of the generate button: repairs the inputs in order, writing each
// repair back so the user sees it, draws the password, applies the case boxes,
// shows it and copies it to the clipboard unless it is empty. The button ends
// enabled however the press ends; a failure still propagates to the caller.
void RunGenerateCommand(GenerateControls &controls, RandomSource &random);

// How the password box describes the password the last press made, read from
// the controls as the press left them; nothing when the press made none.
std::optional<QString> StrengthHint(const GenerateControls &controls);

} // namespace generate
