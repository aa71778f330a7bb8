#pragma once

#include <QList>

class QAbstractButton;

// On every desktop Tab enters a group of choices at the checked one and the
// arrow keys move between them. Qt makes the last focused choice the group's
// tab stop instead, so a user who Tabs in and presses Space could switch the
// mode unawares. This keeps the tab stop on whichever of the choices is
// checked; the arrow keys work as before.
void KeepTabStopOnCheckedChoice(const QList<QAbstractButton *> &choices);
