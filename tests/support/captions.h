// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWidget>

// What each control of either window shows and what a screen reader announces
// for it: its caption, or for a box the caption of its group or label.
inline void AddCaptionRows()
{
    // VerifyCaption fetches these columns by name and type, so a renamed or retyped column must
    // change there too. Each row streams its values in this order.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addRow("button") << "cmdOK"
                            << "Quorvel!"
                            << "Quorvel!";
    QTest::addRow("allow group") << "fraAllowed"
                                 << "Allow"
                                 << "Allow";
    QTest::addRow("any") << "optAny"
                         << "Any character"
                         << "Any character";
    QTest::addRow("these") << "optThis"
                           << "These characters:"
                           << "These characters:";
    // The name drops the colon that the caption of optThis ends in. The empty caption only fills
    // the column: VerifyCaption has no branch for a line edit, so it compares the name alone.
    QTest::addRow("chars box") << "txtChars"
                               << ""
                               << "These characters";
    QTest::addRow("lowercase") << "chkLowercase"
                               << "lowercase"
                               << "lowercase";
    QTest::addRow("uppercase") << "chkUppercase"
                               << "UPPERCASE"
                               << "UPPERCASE";
    QTest::addRow("length label") << "lblLength"
                                  << "Password length:"
                                  << "Password length:";
    QTest::addRow("length box") << "txtLength"
                                << ""
                                << "Password length";
    QTest::addRow("password group") << "fraPassword"
                                    << "Generated password"
                                    << "Generated password";
    QTest::addRow("password box") << "txtPassword"
                                  << ""
                                  << "Generated password";
}

// Checks the current row, so the calling test needs AddCaptionRows in its data function. A failed
// check returns from this helper only, not from its caller.
inline void VerifyCaption(const QWidget &window)
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // The search goes by object name through all descendants, so controls inside the group boxes
    // are found too.
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    // QAbstractButton covers push buttons, radio buttons and check boxes alike. The text is
    // compared raw, so a mnemonic's ampersand would count as a difference.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(group->title(), caption);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), caption);
    // Qt keeps ownership of the interface, so it must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}
