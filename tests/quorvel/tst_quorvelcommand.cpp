// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes.h"
#include "core/defaultchars.h"
#include "fakequorvelcontrols.h"
#include "support/presscheck.h"
#include "support/scriptedrandom.h"

#include <QTest>

using namespace quorvel;

class TestQuorvelCommand : public QObject
{
    Q_OBJECT

private slots:
    void press_data()
    {
        AddPressTable(true);

        // Three qualifying draws, then 96 positions of 1000 draws that miss, which
        // add nothing: the length stays as typed, the password is shorter.
        QTest::addRow("99 with DefaultChars: no cap, short when draws run out")
            << With([](ControlState &s) { s.length = "99"; }) << "Ab3" << With([](ControlState &s) {
                   s.length = "99";
                   s.password = s.clipboard = "ab3";
               })
            << 3 + 96 * 1000;
        // The longest password the first edition makes reaches the box and
        // the clipboard whole.
        const QString longest = QStringLiteral("Ab3~").repeated(25).left(99);
        QTest::addRow("99 with any character: the longest password") << With([](ControlState &s) {
            s.any = true;
            s.length = "99";
        }) << longest << With([&](ControlState &s) {
            s.any = true;
            s.length = "99";
            s.password = s.clipboard = longest.toLower();
        }) << 99;
        QTest::addRow("length above the allowed text is kept") << With([](ControlState &s) {
            s.chars = "ab";
            s.length = "3";
        }) << "aB" << With([](ControlState &s) {
            s.chars = "ab";
            s.length = "3";
            s.password = s.clipboard = "ab";
        }) << 2 + 1000;
        // W is not in DefaultChars, so the refill is what the draw saw.
        QTest::addRow("empty chars refilled before the draw") << With([](ControlState &s) {
            s.chars = "";
            s.length = "1";
        }) << "Wa" << With([](ControlState &s) {
            s.length = "1";
            s.password = s.clipboard = "a";
        }) << 2;
        // The blank is drawn once, and with nothing left open the draw ends there.
        QTest::addRow("one blank in chars: the draw ends once it is used")
            << With([](ControlState &s) { s.chars = " "; }) << " " << With([](ControlState &s) {
                   s.chars = " ";
                   s.password = s.clipboard = " ";
               })
            << 1;
        QTest::addRow("one blank as length does not convert")
            << With([](ControlState &s) { s.length = " "; }) << "" << With([](ControlState &s) {
                   s.length = " ";
                   s.password = s.clipboard = "prävious";
               })
            << 0;
        QTest::addRow("any character: repeats allowed") << With([](ControlState &s) {
            s.any = true;
            s.length = "5";
        }) << "W!W!~" << With([](ControlState &s) {
            s.any = true;
            s.length = "5";
            s.password = s.clipboard = "w!w!~";
        }) << 5;
        // The draw is skipped; the previous password is re-cased with the
        // Unicode mapping and copied again.
        QTest::addRow("pasted length that does not convert")
            << With([](ControlState &s) { s.length = "1a"; }) << "" << With([](ControlState &s) {
                   s.length = "1a";
                   s.password = s.clipboard = "prävious";
               })
            << 0;
        QTest::addRow("no number and no previous password: clipboard kept") << With(
            [](ControlState &s) {
                s.length = "ab";
                s.password = "";
            }) << "" << With([](ControlState &s) {
            s.length = "ab";
            s.password = "";
        }) << 0;
        QTest::addRow("length beyond 32 bits does not convert") << With([](ControlState &s) {
            s.length = "99999999999";
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
        }) << "" << With([](ControlState &s) {
            s.length = "99999999999";
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
            s.password = s.clipboard = "PRÄVIOUS";
        }) << 0;
    }
    void press() { CheckPressRow<FakeQuorvelControls>(RunQuorvelCommand, Codes, true); }

    // What the window announces rests on this: a length that is no number
    // draws nothing, and the copy is then the password the box still shows.
    void tellsWhetherItDrew_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("drawn");
        QTest::addRow("a number") << "8" << true;
        QTest::addRow("0: drawn, empty") << "0" << true;
        QTest::addRow("negative") << "-5" << true;
        QTest::addRow("pasted letters") << "x1" << false;
        QTest::addRow("a sign alone") << "-" << false;
    }
    void tellsWhetherItDrew()
    {
        QFETCH(QString, length);
        QFETCH(bool, drawn);
        FakeQuorvelControls controls(With([&](ControlState &s) { s.length = length; }));
        ScriptedRandom random(Codes("abcdefgh"));
        QCOMPARE(RunQuorvelCommand(controls, random), drawn);
    }

    // One step: an emptied clipboard is a moment a clipboard manager refills.
    void clipboardReplacedInOneStepBeforeTheButtonReturns()
    {
        FakeQuorvelControls controls { ControlState() };
        ScriptedRandom random(Codes("abcdefgh"));
        RunQuorvelCommand(controls, random);
        QCOMPARE(controls.events, QStringList({ "disable", "put", "enable" }));
    }

    void failingCopySkipped()
    {
        FakeQuorvelControls controls { ControlState() };
        controls.failing.append(QStringLiteral("putSecretOnClipboard"));
        ScriptedRandom random(Codes("abcdefgh"));
        RunQuorvelCommand(controls, random);
        QCOMPARE(controls.state.password, QStringLiteral("abcdefgh"));
        QCOMPARE(controls.state.clipboard, ControlState().clipboard);
        QCOMPARE(controls.events, QStringList({ "disable", "put", "enable" }));
        QVERIFY(controls.enabled);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelCommand)
#include "tst_quorvelcommand.moc"
