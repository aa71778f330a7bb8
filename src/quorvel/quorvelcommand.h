// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/controls.h"

#include <QString>

#include <optional>

class RandomSource;

namespace quorvel {

// The first edition's press asks nothing beyond every edition's controls.
// Any control may throw; the command then skips that statement and goes on.
using QuorvelControls = Controls;

// One press of the first edition's button, statement by statement: each
// statement reads the controls afresh, and one that fails is skipped while
// the next one runs. A length that does not convert therefore leaves the
// previous password to be re-cased and copied again, and the button always
// ends enabled. An empty password leaves the clipboard as it was. Returns
// whether the press drew a password.
bool RunQuorvelCommand(QuorvelControls &controls, RandomSource &random);

// How the password box describes the password the last press made, read from
// the controls as the press left them; nothing when the press made none.
std::optional<QString> StrengthHint(const QuorvelControls &controls);

} // namespace quorvel
