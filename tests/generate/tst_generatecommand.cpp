// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "fakegeneratecontrols.h"
#include "seeds.h"
#include "support/presscheck.h"
#include "support/scriptedrandom.h"

#include <QTest>

using namespace generate;

// These tests run RunGenerateCommand against a fake set of controls, so a whole press is checked
// without a window. A press row names a starting state, the characters the random source will draw
// and the state expected afterwards; SeedsFor turns those characters into generator seeds. The
// remaining tests look at the order of the fake's recorded events and at what survives when a step
// fails. They use the system source where the characters drawn do not matter.
class TestGenerateCommand : public QObject
{
    Q_OBJECT

private slots:
    void press_data()
    {
        AddPressTable(false);

        // Ten digits and the letters a to t are thirty different forms, so no draw is refused as a
        // repeat and the script ends exactly at the repaired length.
        const QString thirty = QStringLiteral("0123456789abcdefghijklmnopqrst");

        QTest::addRow("length above 30 becomes 30") << With([](ControlState &s) {
            s.length = "99";
            s.any = true;
        }) << thirty << With([&](ControlState &s) {
            s.length = "30";
            s.any = true;
            s.password = s.clipboard = thirty;
        });
        // Each repair's boundary: the largest value it leaves alone, the
        // smallest it repairs.
        QTest::addRow("length 30 is kept") << With([](ControlState &s) {
            s.length = "30";
            s.any = true;
        }) << thirty << With([&](ControlState &s) {
            s.length = "30";
            s.any = true;
            s.password = s.clipboard = thirty;
        });
        QTest::addRow("length 31 becomes 30") << With([](ControlState &s) {
            s.length = "31";
            s.any = true;
        }) << thirty << With([&](ControlState &s) {
            s.length = "30";
            s.any = true;
            s.password = s.clipboard = thirty;
        });
        // The shared table keeps a length the list fills exactly.
        QTest::addRow("length one above what ABC holds shrinks") << With([](ControlState &s) {
            // MakePassword keeps the drawn case, so C, b, A are accepted as they come and the
            // lowercase setting turns the result into cba.
            s.chars = "ABC";
            s.length = "4";
        }) << "CbA" << With([](ControlState &s) {
            s.chars = "ABC";
            s.length = "3";
            s.password = s.clipboard = "cba";
        });
        // Only the list is set here, so it is the default length that has to shrink.
        QTest::addRow("ABC shrinks the length to 3")
            << With([](ControlState &s) { s.chars = "ABC"; }) << "CbA" << With([](ControlState &s) {
                   s.chars = "ABC";
                   s.length = "3";
                   s.password = s.clipboard = "cba";
               });
        QTest::addRow("aA counts once")
            << With([](ControlState &s) { s.chars = "aA"; }) << "A" << With([](ControlState &s) {
                   s.chars = "aA";
                   s.length = "1";
                   s.password = s.clipboard = "a";
               });
        // The text is as long as the requested length, so comparing with its size would change
        // nothing; the comparison has to use the one distinct form it holds.
        QTest::addRow("twenty x count once") << With([](ControlState &s) {
            s.chars = QString(20, u'x');
            s.length = "20";
        }) << "X" << With([](ControlState &s) {
            s.chars = QString(20, u'x');
            s.length = "1";
            s.password = s.clipboard = "x";
        });
        // With no usable character the length falls to 0 and no draw is made. The expected state
        // leaves the clipboard at its starting value, so an empty password must not be copied.
        QTest::addRow("only accented letters give nothing")
            << With([](ControlState &s) { s.chars = "ÅÄÖ"; }) << "" << With([](ControlState &s) {
                   s.chars = "ÅÄÖ";
                   s.length = "0";
                   s.password = "";
               });
        // The expected state does not set chars, so the press has to put the default list back,
        // and the length stays as it was.
        QTest::addRow("empty chars refilled before the length is compared")
            << With([](ControlState &s) { s.chars = ""; }) << "abcdefgh"
            << With([](ControlState &s) { s.password = s.clipboard = "abcdefgh"; });
        QTest::addRow("one blank as length is no number: nothing changes")
            << With([](ControlState &s) { s.length = " "; }) << ""
            << With([](ControlState &s) { s.length = " "; });
        // ABC holds three characters, yet the length stays and all eight punctuation marks are
        // accepted, so the list is neither counted nor used for the draw.
        QTest::addRow("any character: length not compared with chars") << With([](ControlState &s) {
            s.chars = "ABC";
            s.any = true;
        }) << "!@#$%^&*" << With([](ControlState &s) {
            s.chars = "ABC";
            s.any = true;
            s.password = s.clipboard = "!@#$%^&*";
        });
        // The mixed case survives, so a grayed box does not count as checked, and lowercase stays
        // unticked, so it does not count as unchecked either.
        QTest::addRow("grayed uppercase counts as neither") << With([](ControlState &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::PartiallyChecked;
        }) << "AbCdEfGh" << With([](ControlState &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::PartiallyChecked;
            s.password = s.clipboard = "AbCdEfGh";
        });
        // The text is rejected as a whole; reading just its leading digit would give a password of
        // one character.
        QTest::addRow("pasted text that is no number changes nothing")
            << With([](ControlState &s) { s.length = "1a"; }) << ""
            << With([](ControlState &s) { s.length = "1a"; });
        // Unlike 99, this value is not cut to 30: it fails to convert, so it is treated like text.
        QTest::addRow("number beyond 32 bits changes nothing")
            << With([](ControlState &s) { s.length = "99999999999"; }) << ""
            << With([](ControlState &s) { s.length = "99999999999"; });
    }
    void press() { CheckPressRow<FakeGenerateControls>(RunGenerateCommand, SeedsFor, false); }

    void buttonEnabledBeforeTheClipboard()
    {
        FakeGenerateControls controls { ControlState() };
        RunGenerateCommand(controls, SystemRandom());
        // The exact list also fixes that each step happens once, with the clipboard last.
        QCOMPARE(controls.events, QStringList({ "disable", "enable", "put" }));
    }

    void failingLengthStopsBeforeTheClipboard()
    {
        FakeGenerateControls controls(With([](ControlState &s) { s.length = "x"; }));
        RunGenerateCommand(controls, SystemRandom());
        QCOMPARE(controls.events, QStringList({ "disable", "enable" }));
    }

    // A failure mid-press still ends the press (the window's handler discards
    // it), but the button is enabled again and nothing reaches the clipboard.
    void failureMidPressLeavesTheButtonEnabled_data()
    {
        // One row fails before there is a password, the other after it has been drawn, so both
        // sides of the draw are covered.
        QTest::addColumn<QString>("failing");
        QTest::addRow("reading the allowed characters") << "charsText";
        QTest::addRow("showing the password") << "setPasswordText";
    }
    void failureMidPressLeavesTheButtonEnabled()
    {
        QFETCH(QString, failing);
        FakeGenerateControls controls { ControlState() };
        controls.failing = QStringList { failing };
        // The exception has to leave the command; swallowing it there would fail this check even
        // with the button enabled.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunGenerateCommand(controls, SystemRandom()));
        QCOMPARE(controls.events, QStringList({ "disable", "enable" }));
        QCOMPARE(controls.state.clipboard, ControlState().clipboard);
    }

    // A refused clipboard is no failure of the press: nothing is thrown, the password is still
    // shown and the old clipboard content stays.
    void failingClipboardIgnored()
    {
        FakeGenerateControls controls { ControlState() };
        controls.clipboardWorks = false;
        ScriptedRandom random(SeedsFor("abcdefgh"));
        RunGenerateCommand(controls, random);
        QCOMPARE(controls.state.password, QStringLiteral("abcdefgh"));
        QCOMPARE(controls.state.clipboard, ControlState().clipboard);
        QVERIFY(controls.enabled);
    }
};

// The controls are a fake, so no application object is needed.
QTEST_APPLESS_MAIN(TestGenerateCommand)
#include "tst_generatecommand.moc"
