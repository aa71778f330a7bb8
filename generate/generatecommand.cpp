// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatecommand.h"

#include "asciicase.h"
#include "defaultchars.h"
#include "lengthtext.h"
#include "makepassword.h"

namespace {

constexpr qint32 MaxLength = 30;

} // namespace

void RunGenerateCommand(GenerateControls &controls, RandomSource &random)
{
    controls.setGenerateEnabled(false);

    if (controls.lengthText().isEmpty())
        controls.setLengthText(QStringLiteral("8"));

    // A pasted text that is no number stops the press here: the password box
    // and the clipboard keep what they had.
    if (!LengthValue(controls.lengthText())) {
        controls.setGenerateEnabled(true);
        return;
    }
    // From here on the box only ever holds numbers this command wrote.
    const auto length = [&controls] {
        return LengthValue(controls.lengthText()).value_or(0);
    };

    if (length() > MaxLength)
        controls.setLengthText(QString::number(MaxLength));

    // Refilled before the length is compared with it, so an empty box does not
    // shrink the length to nothing.
    if (controls.charsText().isEmpty())
        controls.setCharsText(DefaultChars);

    // The box then shows what the password can really hold: "aA" gives one
    // character, Å, Ä and Ö none.
    if (controls.thisChecked()) {
        const int count = QualifyingCount(controls.charsText());
        if (count < length())
            controls.setLengthText(QString::number(count));
    }

    if (controls.lowercaseState() == Qt::Unchecked && controls.uppercaseState() == Qt::Unchecked)
        controls.setLowercaseState(Qt::Checked);

    const QString allowed = controls.anyChecked() ? QString() : controls.charsText();
    controls.setPasswordText(MakePassword(length(), allowed, random));

    // Grayed counts as neither checked nor unchecked.
    const Qt::CheckState lower = controls.lowercaseState();
    const Qt::CheckState upper = controls.uppercaseState();
    if (lower == Qt::Checked && upper == Qt::Unchecked)
        controls.setPasswordText(AsciiLower(controls.passwordText()));
    if (lower == Qt::Unchecked && upper == Qt::Checked)
        controls.setPasswordText(AsciiUpper(controls.passwordText()));

    controls.setGenerateEnabled(true);

    // A clipboard that cannot take the text is no reason to bother the user:
    // the password is in its box.
    controls.copySecretToClipboard(controls.passwordText());
}
