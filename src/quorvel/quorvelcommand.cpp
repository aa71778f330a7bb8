// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/quorvelcommand.h"

#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "core/lengthtext.h"
#include "core/strength.h"
#include "core/wipe.h"
#include "quorvel/makepassword.h"

namespace quorvel {

namespace {

// The first edition's failure rule: a statement that fails is skipped and
// the next one runs; nothing is shown or reported.
template<typename Statement> void Resume(Statement statement) noexcept
{
    try {
        statement();
    } catch (...) { }
}

bool Unchecked(Qt::CheckState state)
{
    return state == Qt::Unchecked;
}

Casing CasingOf(const QuorvelControls &controls)
{
    return ::CasingOf(controls.lowercaseState(), controls.uppercaseState());
}

// The box's password replaced by a re-cased copy, the one replaced wiped as
// the box lets go of it. An already cased password stays the same buffer.
template<typename Recase> void RecasePassword(QuorvelControls &controls, Recase recase)
{
    QString password = controls.passwordText();
    controls.setPasswordText(recase(password));
    Wipe(password);
}

} // namespace

bool RunQuorvelCommand(QuorvelControls &controls, RandomSource &random)
{
    bool drawn = false;
    Resume([&] { controls.setGenerateEnabled(false); });
    Resume([&] {
        if (controls.lengthText().isEmpty())
            controls.setLengthText(DefaultLengthText);
    });
    Resume([&] {
        if (controls.charsText().isEmpty())
            controls.setCharsText(DefaultChars);
    });
    Resume([&] {
        if (Unchecked(controls.lowercaseState()) && Unchecked(controls.uppercaseState()))
            controls.setLowercaseState(Qt::Checked);
    });
    Resume([&] {
        // value() throws for a pasted text that is no number, which skips
        // the draw and leaves the previous password in its box.
        const qint32 length = LengthValue(controls.lengthText()).value();
        // Cased where it was drawn (ASCII, where ASCII casing is Unicode's),
        // so no copy in the drawn case is left behind; the next two
        // statements then find it cased already.
        QString password = MakePassword(length, AllowedText(controls), random);
        CaseInPlace(password, CasingOf(controls));
        controls.setPasswordText(password);
        drawn = true;
    });
    Resume([&] {
        if (CasingOf(controls) == Casing::Lowercase)
            RecasePassword(controls, [](const QString &text) { return text.toLower(); });
    });
    Resume([&] {
        if (CasingOf(controls) == Casing::Uppercase)
            RecasePassword(controls, [](const QString &text) { return text.toUpper(); });
    });
    // An empty password (length 0, say) is nothing to copy: whatever the user
    // had on the clipboard stays there.
    bool copy = false;
    Resume([&] { copy = !controls.passwordText().isEmpty(); });
    // The password replaces the clipboard's content in one step. Emptied
    // first, the clipboard would be empty for a moment that a desktop's
    // clipboard manager answers by restoring an older entry, which can land
    // after the password and replace it.
    if (copy)
        Resume([&] { controls.putSecretOnClipboard(controls.passwordText()); });
    Resume([&] { controls.setGenerateEnabled(true); });
    return drawn;
}

std::optional<QString> StrengthHint(const QuorvelControls &controls)
{
    // A length that is no number skipped the draw: the box still shows the
    // password an earlier press described.
    const std::optional<qint32> length = LengthValue(controls.lengthText());
    if (!length)
        return std::nullopt;
    const Strength strength = PasswordStrength(*length, AllowedText(controls), CasingOf(controls));
    return DescribeStrength(controls.passwordText(), strength.bits);
}

} // namespace quorvel
