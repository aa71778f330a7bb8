// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// The password box draws its text itself, through a layout that shares the
// box's own copy and lets go of it after each paint: QLineEdit's own paint
// event leaves a freed copy of the whole text behind on Qt 6.8. The box looks,
// scrolls and selects as a read-only QLineEdit does.
void DrawPasswordWithoutCopies(QLineEdit &box);
