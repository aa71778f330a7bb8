// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QTest>
#include <QWidget>

// What a screen reader announces for each control of either window: its
// caption, or for a box the caption of its group or label.
inline void AddAccessibleNameRows()
{
    // Both columns hold QString, the type VerifyAccessibleName fetches. The control column is
    // matched against object names, not captions.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addRow("button") << "cmdOK"
                            << "Quorvel!";
    QTest::addRow("allow group") << "fraAllowed"
                                 << "Allow";
    QTest::addRow("any") << "optAny"
                         << "Any character";
    QTest::addRow("these") << "optThis"
                           << "These characters:";
    // The box is expected without the colon its option keeps: "These characters", not "These
    // characters:".
    QTest::addRow("chars box") << "txtChars"
                               << "These characters";
    QTest::addRow("lowercase") << "chkLowercase"
                               << "lowercase";
    QTest::addRow("uppercase") << "chkUppercase"
                               << "UPPERCASE";
    QTest::addRow("length box") << "txtLength"
                                << "Password length";
    QTest::addRow("password group") << "fraPassword"
                                    << "Generated password";
    QTest::addRow("password box") << "txtPassword"
                                  << "Generated password";
}

// Reads the current data row, so the calling test's _data function has to add the rows first. A
// failed check returns from this helper only; the caller's next lines still run.
inline void VerifyAccessibleName(const QWidget &window)
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    // Searches at every depth, so a box nested in a group is found as well.
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // The match is exact, so case and punctuation count.
    QCOMPARE(accessible->text(QAccessible::Name), name);
}
