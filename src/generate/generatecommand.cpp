// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/generatecommand.h"

#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "core/lengthtext.h"
#include "core/strength.h"
#include "generate/makepassword.h"

namespace generate {

namespace {

constexpr qint32 MaxLength = 30;

// The steps of a press between disabling and enabling the button. False when
// the length box holds no number, which ends the press with nothing drawn.
bool RepairAndDraw(GenerateControls &controls, RandomSource &random)
{
    if (controls.lengthText().isEmpty())
        controls.setLengthText(DefaultLengthText);

    // A pasted text that is no number stops the press here: the password box
    // and the clipboard keep what they had.
    if (!LengthValue(controls.lengthText()))
        return false;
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

    // Cased where it was drawn, so no copy in the drawn case is left behind.
    QString password = MakePassword(length(), AllowedText(controls), random);
    CaseInPlace(password, CasingOf(controls.lowercaseState(), controls.uppercaseState()));
    controls.setPasswordText(password);
    return true;
}

} // namespace

void RunGenerateCommand(GenerateControls &controls, RandomSource &random)
{
    controls.setGenerateEnabled(false);
    bool drawn = false;
    try {
        drawn = RepairAndDraw(controls, random);
    } catch (...) {
        // The failure still ends the press, but never with a dead button.
        controls.setGenerateEnabled(true);
        throw;
    }
    controls.setGenerateEnabled(true);

    // An empty password (length 0, nothing allowed qualifies) is nothing to
    // copy: whatever the user had on the clipboard stays there.
    const QString password = drawn ? controls.passwordText() : QString();
    if (password.isEmpty())
        return;
    controls.putSecretOnClipboard(password);
}

std::optional<QString> StrengthHint(const GenerateControls &controls)
{
    // A length that is no number stopped the press before the draw.
    const std::optional<qint32> length = LengthValue(controls.lengthText());
    if (!length)
        return std::nullopt;
    const Strength strength
        = PasswordStrength(*length, AllowedText(controls),
                           CasingOf(controls.lowercaseState(), controls.uppercaseState()));
    return DescribeStrength(controls.passwordText(), strength.bits);
}

} // namespace generate
