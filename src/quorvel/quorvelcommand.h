// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <optional>

class RandomSource;

namespace quorvel {

// What the first edition's generate command needs of the window, so that it
// runs the same on the real controls and on a plain fake in tests. Any of
// these may throw; the command then skips that statement and goes on.
class QuorvelControls
{
public:
    virtual ~QuorvelControls() = default;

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

    virtual void clearClipboard() = 0;
    // Plain text marked as a secret, so clipboard managers keep it out of
    // their history.
    virtual void putSecretOnClipboard(const QString &password) = 0;
};

// One press of the first edition's button, statement by statement: each
// statement reads the controls afresh, and one that fails is skipped while
// the next one runs. A length that does not convert therefore leaves the
// previous password to be re-cased and copied again, and the button always
// ends enabled. An empty password leaves the clipboard as it was.
void RunQuorvelCommand(QuorvelControls &controls, RandomSource &random);

// How the password box describes the password the last press made, read from
// the controls as the press left them; nothing when the press made none.
std::optional<QString> StrengthHint(const QuorvelControls &controls);

} // namespace quorvel
