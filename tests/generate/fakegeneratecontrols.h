// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generate/generatecommand.h"
#include "support/fakecontrols.h"

// The main edition's window as plain values.
class FakeGenerateControls final : public FakeControls<generate::GenerateControls>
{
public:
    using FakeControls::FakeControls;

    bool thisChecked() const override { return !state.any; }
};
