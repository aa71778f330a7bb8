// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// The character a key press types into a text box, or 0 when it types none:
// shortcuts (Ctrl+V, Ctrl+Z, ...), arrows, Backspace, Delete, Tab and Enter
// edit or move instead, so key filters must let them through.
int TypedKey(const QKeyEvent &event);
