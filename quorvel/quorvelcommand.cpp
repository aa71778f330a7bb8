// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvelcommand.h"

#include "defaultchars.h"
#include "lengthtext.h"
#include "makepassword.h"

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
// Grayed counts as neither checked nor unchecked.
bool Checked(Qt::CheckState state)
{
    return state == Qt::Checked;
}

} // namespace

void RunQuorvelCommand(QuorvelControls &controls, RandomSource &random)
{
    Resume([&] { controls.setGenerateEnabled(false); });
    Resume([&] {
        if (controls.lengthText().isEmpty())
            controls.setLengthText(QStringLiteral("8"));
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
        const QString allowed = controls.anyChecked() ? QString() : controls.charsText();
        controls.setPasswordText(MakePassword(length, allowed, random));
    });
    Resume([&] {
        if (Checked(controls.lowercaseState()) && Unchecked(controls.uppercaseState()))
            controls.setPasswordText(controls.passwordText().toLower());
    });
    Resume([&] {
        if (Unchecked(controls.lowercaseState()) && Checked(controls.uppercaseState()))
            controls.setPasswordText(controls.passwordText().toUpper());
    });
    Resume([&] { controls.clearClipboard(); });
    Resume([&] { controls.putSecretOnClipboard(controls.passwordText()); });
    Resume([&] { controls.setGenerateEnabled(true); });
}
