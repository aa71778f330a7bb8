// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The clipboard format, and its value, with which a password is offered beside
// its text: KDE's Klipper and the clipboard managers that follow it (CopyQ
// among them) keep an entry so marked out of their history.
inline constexpr char SecretMarkFormat[] = "x-kde-passwordManagerHint";
inline constexpr char SecretMarkValue[] = "secret";
