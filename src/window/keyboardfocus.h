// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

// On every desktop Tab enters a group of choices at the checked one and the
// arrow keys move between them. Qt makes the last focused choice the group's
// tab stop instead, so a user who Tabs in and presses Space could switch the
// mode unawares. This keeps the tab stop on whichever of the choices is
// checked; the arrow keys work as before.
void KeepTabStopOnCheckedChoice(const QList<QAbstractButton *> &choices);

// Disabling the focused button during a press would make Qt send the focus on
// to the next control: a screen reader announces the detour, and the next
// Space lands there. A window's focusNextPrevChild() asks this first: while
// its focused control is disabled the focus simply stays, as the button is
// enabled again before the press ends.
bool KeepFocusOnDisabledControl(const QWidget &window);
