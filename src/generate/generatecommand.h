// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/controls.h"

#include <QString>

#include <optional>

class RandomSource;

namespace generate {

// The main edition's press asks also which choice is checked.
class GenerateControls : public Controls
{
public:
    virtual bool thisChecked() const = 0;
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
