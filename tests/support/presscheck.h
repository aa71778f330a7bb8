// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Apart from fakecontrols.h, which the fuzz targets build without Qt Test.
#include "support/fakecontrols.h"
#include "support/scriptedrandom.h"

#include <QTest>

// What a press left in the fake window against what it should have: field by
// field, so that a failure names the field, then whole; and the button ends
// enabled. The caller checks QTest::currentTestFailed() before going on.
template<class Edition>
void CheckPressLeft(const FakeControls<Edition> &controls, const ControlState &after)
{
    QCOMPARE(controls.state.length, after.length);
    QCOMPARE(controls.state.chars, after.chars);
    QCOMPARE(controls.state.lower, after.lower);
    QCOMPARE(controls.state.password, after.password);
    QCOMPARE(controls.state.clipboard, after.clipboard);
    QVERIFY(controls.state == after);
    QVERIFY(controls.enabled);
}

// The press table's columns (the window before, the characters the scripted
// source gives, the window after and, withDraws, how many values the press
// takes from the source) and the presses both editions answer alike, each
// taking exactly the characters drawn.
inline void AddPressTable(bool withDraws)
{
    QTest::addColumn<ControlState>("before");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<ControlState>("after");
    if (withDraws)
        QTest::addColumn<int>("draws");

    const auto row = [withDraws](const char *name, const ControlState &before, const QString &drawn,
                                 const ControlState &after) {
        QTestData &data = QTest::newRow(name) << before << drawn << after;
        if (withDraws)
            data << int(drawn.size());
    };
    row("default window: lowercased", ControlState(), "Ab3xYz9Q",
        With([](ControlState &s) { s.password = s.clipboard = "ab3xyz9q"; }));
    row("empty length becomes 8", With([](ControlState &s) { s.length = ""; }), "abcdefgh",
        With([](ControlState &s) { s.password = s.clipboard = "abcdefgh"; }));
    row("leading blanks and sign convert", With([](ControlState &s) { s.length = " +3"; }), "xyz",
        With([](ControlState &s) {
            s.length = " +3";
            s.password = s.clipboard = "xyz";
        }));
    // An empty password leaves what the user had copied on the clipboard.
    for (const char *length : { "0", "-5" })
        row(qPrintable(QStringLiteral("length %1: empty password, clipboard kept").arg(length)),
            With([&](ControlState &s) { s.length = length; }), "", With([&](ControlState &s) {
                s.length = length;
                s.password = "";
            }));
    row("no case box: lowercase ticked", With([](ControlState &s) { s.lower = Qt::Unchecked; }),
        "AbCdEfGh", With([](ControlState &s) { s.password = s.clipboard = "abcdefgh"; }));
    row("both case boxes: mixed case kept", With([](ControlState &s) { s.upper = Qt::Checked; }),
        "AbCdEfGh", With([](ControlState &s) {
            s.upper = Qt::Checked;
            s.password = s.clipboard = "AbCdEfGh";
        }));
    row("uppercase only", With([](ControlState &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
        }),
        "AbCdEfGh", With([](ControlState &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
            s.password = s.clipboard = "ABCDEFGH";
        }));
    // The list used up whole: each character once, the length kept.
    row("length the list fills exactly is kept", With([](ControlState &s) {
            s.chars = "ABC";
            s.length = "3";
        }),
        "CbA", With([](ControlState &s) {
            s.chars = "ABC";
            s.length = "3";
            s.password = s.clipboard = "cba";
        }));
    row("any character: empty list refilled, length kept", With([](ControlState &s) {
            s.chars = "";
            s.any = true;
            s.length = "5";
        }),
        "W!b~3", With([](ControlState &s) {
            s.any = true;
            s.length = "5";
            s.password = s.clipboard = "w!b~3";
        }));
    // The refills' boundary: one blank is a text, not an empty box.
    row("one blank in the list is kept", With([](ControlState &s) {
            s.chars = " ";
            s.length = "1";
        }),
        " ", With([](ControlState &s) {
            s.chars = " ";
            s.length = "1";
            s.password = s.clipboard = " ";
        }));
    row("grayed lowercase counts as neither",
        With([](ControlState &s) { s.lower = Qt::PartiallyChecked; }), "AbCdEfGh",
        With([](ControlState &s) {
            s.lower = Qt::PartiallyChecked;
            s.password = s.clipboard = "AbCdEfGh";
        }));
}

// Runs the current row of the press table: the edition's command on its fake
// window in the row's state, the source scripted to give the row's characters
// (script turns them into the edition's values). The press must leave the
// row's state and take the row's draws from the source, or one a character
// where the table has no such column.
template<class Fake>
void CheckPressRow(auto run, QList<quint32> (*script)(const QString &), bool withDraws)
{
    QFETCH(ControlState, before);
    QFETCH(QString, drawn);
    QFETCH(ControlState, after);
    qsizetype expectedDraws = drawn.size();
    if (withDraws) {
        QFETCH(int, draws);
        expectedDraws = draws;
    }

    Fake controls(before);
    ScriptedRandom random(script(drawn));
    run(controls, random);

    CheckPressLeft(controls, after);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(random.draws(), expectedDraws);
}
