// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultchars.h"
#include "generatecommand.h"
#include "scriptedrandom.h"
#include "seeds.h"

#include <QTest>

namespace {

// Everything the command can see or change.
struct State
{
    QString length = QStringLiteral("8");
    QString chars = DefaultChars;
    bool any = false;
    Qt::CheckState lower = Qt::Checked;
    Qt::CheckState upper = Qt::Unchecked;
    QString password = QStringLiteral("previous");
    QString clipboard = QStringLiteral("on the clipboard before");

    bool operator==(const State &) const = default;
};

class FakeControls final : public GenerateControls
{
public:
    explicit FakeControls(State state)
        : state(std::move(state))
    { }

    QString lengthText() const override { return state.length; }
    void setLengthText(const QString &text) override { state.length = text; }
    QString charsText() const override { return state.chars; }
    void setCharsText(const QString &text) override { state.chars = text; }
    QString passwordText() const override { return state.password; }
    void setPasswordText(const QString &text) override { state.password = text; }
    void setGenerateEnabled(bool on) override
    {
        enabled = on;
        events.append(on ? "enable" : "disable");
    }
    bool anyChecked() const override { return state.any; }
    bool thisChecked() const override { return !state.any; }
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    bool copySecretToClipboard(const QString &password) override
    {
        events.append("clipboard");
        if (clipboardWorks)
            state.clipboard = password;
        return clipboardWorks;
    }

    State state;
    bool enabled = true;
    bool clipboardWorks = true;
    QStringList events;
};

State With(auto change)
{
    State s;
    change(s);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(State)

class TestGenerateCommand : public QObject
{
    Q_OBJECT

private slots:
    void press_data()
    {
        QTest::addColumn<State>("before");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<State>("after");

        const QString thirty = QStringLiteral("0123456789abcdefghijklmnopqrst");

        QTest::addRow("default window: lowercased")
            << State() << "Ab3xYz9Q"
            << With([](State &s) { s.password = s.clipboard = "ab3xyz9q"; });
        QTest::addRow("empty length becomes 8")
            << With([](State &s) { s.length = ""; }) << "abcdefgh"
            << With([](State &s) { s.password = s.clipboard = "abcdefgh"; });
        QTest::addRow("length above 30 becomes 30") << With([](State &s) {
            s.length = "99";
            s.any = true;
        }) << thirty << With([&](State &s) {
            s.length = "30";
            s.any = true;
            s.password = s.clipboard = thirty;
        });
        QTest::addRow("ABC shrinks the length to 3")
            << With([](State &s) { s.chars = "ABC"; }) << "CbA" << With([](State &s) {
                   s.chars = "ABC";
                   s.length = "3";
                   s.password = s.clipboard = "cba";
               });
        QTest::addRow("aA counts once")
            << With([](State &s) { s.chars = "aA"; }) << "A" << With([](State &s) {
                   s.chars = "aA";
                   s.length = "1";
                   s.password = s.clipboard = "a";
               });
        QTest::addRow("twenty x count once") << With([](State &s) {
            s.chars = QString(20, u'x');
            s.length = "20";
        }) << "X" << With([](State &s) {
            s.chars = QString(20, u'x');
            s.length = "1";
            s.password = s.clipboard = "x";
        });
        QTest::addRow("only accented letters give nothing")
            << With([](State &s) { s.chars = "ÅÄÖ"; }) << "" << With([](State &s) {
                   s.chars = "ÅÄÖ";
                   s.length = "0";
                   s.password = s.clipboard = "";
               });
        QTest::addRow("empty chars refilled before the length is compared")
            << With([](State &s) { s.chars = ""; }) << "abcdefgh"
            << With([](State &s) { s.password = s.clipboard = "abcdefgh"; });
        QTest::addRow("any character: chars refilled, length kept") << With([](State &s) {
            s.chars = "";
            s.any = true;
            s.length = "20";
        }) << thirty.left(20) << With([&](State &s) {
            s.any = true;
            s.length = "20";
            s.password = s.clipboard = thirty.left(20);
        });
        QTest::addRow("any character: length not compared with chars") << With([](State &s) {
            s.chars = "ABC";
            s.any = true;
        }) << "!@#$%^&*" << With([](State &s) {
            s.chars = "ABC";
            s.any = true;
            s.password = s.clipboard = "!@#$%^&*";
        });
        QTest::addRow("no case box: lowercase ticked")
            << With([](State &s) { s.lower = Qt::Unchecked; }) << "AbCdEfGh"
            << With([](State &s) { s.password = s.clipboard = "abcdefgh"; });
        QTest::addRow("both case boxes: mixed case kept")
            << With([](State &s) { s.upper = Qt::Checked; }) << "AbCdEfGh" << With([](State &s) {
                   s.upper = Qt::Checked;
                   s.password = s.clipboard = "AbCdEfGh";
               });
        QTest::addRow("uppercase only") << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
        }) << "AbCdEfGh" << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
            s.password = s.clipboard = "ABCDEFGH";
        });
        QTest::addRow("grayed lowercase counts as neither")
            << With([](State &s) { s.lower = Qt::PartiallyChecked; }) << "AbCdEfGh"
            << With([](State &s) {
                   s.lower = Qt::PartiallyChecked;
                   s.password = s.clipboard = "AbCdEfGh";
               });
        QTest::addRow("grayed uppercase counts as neither") << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::PartiallyChecked;
        }) << "AbCdEfGh" << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::PartiallyChecked;
            s.password = s.clipboard = "AbCdEfGh";
        });
        QTest::addRow("negative length draws nothing")
            << With([](State &s) { s.length = "-5"; }) << "" << With([](State &s) {
                   s.length = "-5";
                   s.password = s.clipboard = "";
               });
        QTest::addRow("leading blanks and sign convert")
            << With([](State &s) { s.length = " +3"; }) << "xyz" << With([](State &s) {
                   s.length = " +3";
                   s.password = s.clipboard = "xyz";
               });
        QTest::addRow("pasted text that is no number changes nothing")
            << With([](State &s) { s.length = "1a"; }) << ""
            << With([](State &s) { s.length = "1a"; });
        QTest::addRow("number beyond 32 bits changes nothing")
            << With([](State &s) { s.length = "99999999999"; }) << ""
            << With([](State &s) { s.length = "99999999999"; });
    }
    void press()
    {
        QFETCH(State, before);
        QFETCH(QString, drawn);
        QFETCH(State, after);

        FakeControls controls(before);
        ScriptedRandom random(SeedsFor(drawn));
        RunGenerateCommand(controls, random);

        QCOMPARE(controls.state.length, after.length);
        QCOMPARE(controls.state.chars, after.chars);
        QCOMPARE(controls.state.lower, after.lower);
        QCOMPARE(controls.state.password, after.password);
        QCOMPARE(controls.state.clipboard, after.clipboard);
        QVERIFY(controls.state == after);
        QVERIFY(controls.enabled);
        QCOMPARE(random.draws(), drawn.size());
    }

    void buttonEnabledBeforeTheClipboard()
    {
        FakeControls controls { State() };
        RunGenerateCommand(controls, SystemRandom());
        QCOMPARE(controls.events, QStringList({ "disable", "enable", "clipboard" }));
    }

    void failingLengthStopsBeforeTheClipboard()
    {
        FakeControls controls(With([](State &s) { s.length = "x"; }));
        RunGenerateCommand(controls, SystemRandom());
        QCOMPARE(controls.events, QStringList({ "disable", "enable" }));
    }

    void failingClipboardIgnored()
    {
        FakeControls controls { State() };
        controls.clipboardWorks = false;
        ScriptedRandom random(SeedsFor("abcdefgh"));
        RunGenerateCommand(controls, random);
        QCOMPARE(controls.state.password, QStringLiteral("abcdefgh"));
        QCOMPARE(controls.state.clipboard, State().clipboard);
        QVERIFY(controls.enabled);
    }
};

QTEST_APPLESS_MAIN(TestGenerateCommand)
#include "tst_generatecommand.moc"
