// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/defaultchars.h"
#include "support/windowchecks.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

// What both windows' password box says of the password a press made, as its
// tooltip and accessible description, for the settings of each row. The
// figures are those of the user's manual's table where a row is in it.
inline void AddStrengthHintRows()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<bool>("any");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("generateHint");
    QTest::addColumn<QString>("quorvelHint");
    const QString list = DefaultChars;
    QTest::addRow("as the window opens")
        << "8" << list << false << true << false << "about 39 bits of entropy"
        << "about 40 bits of entropy";
    QTest::addRow("empty length box: 8")
        << "" << list << false << true << false << "about 39 bits of entropy"
        << "about 40 bits of entropy";
    QTest::addRow("both boxes unticked: lowercase")
        << "8" << list << false << false << false << "about 39 bits of entropy"
        << "about 40 bits of entropy";
    QTest::addRow("uppercase merges as lowercase does")
        << "8" << list << false << false << true << "about 39 bits of entropy"
        << "about 40 bits of entropy";
    QTest::addRow("both cases kept")
        << "8" << list << false << true << true << "about 46 bits of entropy"
        << "about 47 bits of entropy";
    QTest::addRow("any character at 16")
        << "16" << list << true << true << false << "about 94 bits of entropy"
        << "about 96 bits of entropy";
    QTest::addRow("length 40: the main edition makes 30")
        << "40" << list << false << true << false << "about 124 bits of entropy"
        << "about 189 bits of entropy";
    QTest::addRow("one digit allowed") << "5"
                                       << "1" << false << true << false << "0 bits of entropy"
                                       << "0 bits of entropy";
    QTest::addRow("one letter, both cases kept")
        << "1"
        << "a" << false << true << true << "about 1 bit of entropy"
        << "about 1 bit of entropy";
    QTest::addRow("nothing drawable")
        << "8"
        << "ÅÄÖ" << false << true << false << "An empty password: 0 bits of entropy"
        << "An empty password: 0 bits of entropy";
}

// Sets the window's controls as given and presses its button.
inline void PressWith(QWidget &window, const QString &length, const QString &chars, bool any,
                      bool lowercase, bool uppercase)
{
    WindowControl<QLineEdit>(window, "txtLength")->setText(length);
    WindowControl<QLineEdit>(window, "txtChars")->setText(chars);
    WindowControl<QRadioButton>(window, any ? "optAny" : "optThis")->setChecked(true);
    WindowControl<QCheckBox>(window, "chkLowercase")->setChecked(lowercase);
    WindowControl<QCheckBox>(window, "chkUppercase")->setChecked(uppercase);
    QTest::mouseClick(WindowControl<QPushButton>(window, "cmdOK"), Qt::LeftButton);
}

// The password box's hint: its tooltip, which its accessible description repeats.
inline QString PasswordHint(QWidget &window)
{
    const QLineEdit *password = WindowControl<QLineEdit>(window, "txtPassword");
    if (password->accessibleDescription() != password->toolTip())
        return QStringLiteral("(tooltip and accessible description differ)");
    return password->toolTip();
}

// After a press with each row's settings, the window's password box describes
// the password just made; column names the edition's figure.
template<typename Window> void VerifyHintAfterPress(const char *column)
{
    QFETCH(QString, length);
    QFETCH(QString, chars);
    QFETCH(bool, any);
    QFETCH(bool, lowercase);
    QFETCH(bool, uppercase);
    const QString hint = *static_cast<QString *>(QTest::qData(column, qMetaTypeId<QString>()));

    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(PasswordHint(window), QString());
    PressWith(window, length, chars, any, lowercase, uppercase);
    QCOMPARE(PasswordHint(window), hint);
}

// A length that is no number skips the draw: the password and its description
// (that of any character at 16) stay.
template<typename Window> void VerifyNoNumberKeepsHint(const QString &anyAt16)
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PressWith(window, "16", DefaultChars, true, true, false);
    const QString password = WindowControl<QLineEdit>(window, "txtPassword")->text();
    PressWith(window, "x", "1", false, true, false);
    QVERIFY2(WindowControl<QLineEdit>(window, "txtPassword")->text() == password,
             "the password changed");
    QCOMPARE(PasswordHint(window), anyAt16);
}
