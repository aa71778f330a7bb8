// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quorvel/quorvelcommand.h"
#include "support/fakecontrols.h"

// The first edition's window as plain values.
class FakeQuorvelControls final : public FakeControls<quorvel::QuorvelControls>
{
public:
    using FakeControls::FakeControls;

    void clearClipboard() override
    {
        events.append("clear");
        failIf(u"clearClipboard");
        if (clipboardWorks)
            state.clipboard.clear();
    }
};
