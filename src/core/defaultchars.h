// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Offered whenever the allowed-character box is empty. W is left out on
// purpose, and Å, Ä and Ö stay in the box even though no draw can produce them.
inline const QString DefaultChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZÅÄÖ1234567890");
