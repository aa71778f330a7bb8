// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quorvel/quorvelcommand.h"
#include "support/fakecontrols.h"

// The first edition's window as plain values.
using FakeQuorvelControls = FakeControls<quorvel::QuorvelControls>;
