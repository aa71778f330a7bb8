// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the program's memory, and so its password, out of core dumps and out
// of reach of other processes of the same user. Called first in main(),
// before any password exists; a failure leaves the program running as before.
void MakeNonDumpable();
