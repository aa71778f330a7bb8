// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <Qt>

// What the case boxes do to a drawn password.
enum class Casing { AsDrawn, Lowercase, Uppercase };

// Both editions apply a box only when it is ticked and the other one is not;
// grayed counts as neither ticked nor unticked.
Casing CasingOf(Qt::CheckState lowercase, Qt::CheckState uppercase);

// How strong the passwords of one setting are: the entropy in bits of the
// password the user gets (the case boxes applied), and its expected length.
struct Strength
{
    double bits = 0;
    double length = 0;
};

// Characters alike for every later draw: the same odds, and the same fate once
// one of them is drawn.
struct CharacterKind
{
    int count = 0; // open at the start
    double weight = 1; // odds of one of them, relative to the other kinds'
    double extraBits = 0; // what a drawn one tells beyond which one it is (the case a letter keeps)
    int next = -1; // the kind a drawn one becomes: its own index stays open, -1 closes it
};

// The entropy in bits of the first k characters of a draw, for k from 0 to
// draws, each character drawn with odds in proportion to its weight among
// those open. Counting alike characters keeps the states few: the state is the
// count of open characters of each kind, not the set of them.
QList<double> DrawEntropies(const QList<CharacterKind> &kinds, int draws);

// The entropy in bits of a distribution; zero probabilities add nothing.
double Entropy(const QList<double> &probabilities);

// The password box's description of the password just shown: "about 41 bits
// of entropy".
QString DescribeStrength(const QString &password, double bits);
