// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultchars.h"
#include "quorvelcommand.h"
#include "scriptedrandom.h"

#include <QTest>

#include <stdexcept>

namespace {

// Everything the command can see or change.
struct State
{
    QString length = QStringLiteral("8");
    QString chars = DefaultChars;
    bool any = false;
    Qt::CheckState lower = Qt::Checked;
    Qt::CheckState upper = Qt::Unchecked;
    QString password = QStringLiteral("PrÄvious");
    QString clipboard = QStringLiteral("on the clipboard before");

    bool operator==(const State &) const = default;
};

class FakeControls final : public QuorvelControls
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
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    void clearClipboard() override
    {
        events.append("clear");
        if (clearFails)
            throw std::runtime_error("clipboard busy");
        state.clipboard.clear();
    }
    void putSecretOnClipboard(const QString &password) override
    {
        events.append("put");
        if (putFails)
            throw std::runtime_error("clipboard busy");
        state.clipboard = password;
    }

    State state;
    bool enabled = true;
    bool clearFails = false;
    bool putFails = false;
    QStringList events;
};

State With(auto change)
{
    State s;
    change(s);
    return s;
}

// Each scripted value below 127 is drawn as that very code.
QList<quint32> Codes(const QString &text)
{
    QList<quint32> codes;
    for (const QChar c : text)
        codes.append(c.unicode());
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(State)

class TestQuorvelCommand : public QObject
{
    Q_OBJECT

private slots:
    void press_data()
    {
        QTest::addColumn<State>("before");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<State>("after");
        QTest::addColumn<int>("draws");

        QTest::addRow("default window: lowercased")
            << State() << "Ab3XYz9Q"
            << With([](State &s) { s.password = s.clipboard = "ab3xyz9q"; }) << 8;
        QTest::addRow("empty length becomes 8")
            << With([](State &s) { s.length = ""; }) << "abcdefgh"
            << With([](State &s) { s.password = s.clipboard = "abcdefgh"; }) << 8;
        QTest::addRow("length 0: empty password on the clipboard")
            << With([](State &s) { s.length = "0"; }) << "" << With([](State &s) {
                   s.length = "0";
                   s.password = s.clipboard = "";
               })
            << 0;
        QTest::addRow("negative length: empty password")
            << With([](State &s) { s.length = "-5"; }) << "" << With([](State &s) {
                   s.length = "-5";
                   s.password = s.clipboard = "";
               })
            << 0;
        QTest::addRow("leading blanks and sign convert")
            << With([](State &s) { s.length = " +3"; }) << "xyz" << With([](State &s) {
                   s.length = " +3";
                   s.password = s.clipboard = "xyz";
               })
            << 3;
        // Three suitable draws, then 96 positions of 1000 unsuitable ones that
        // add nothing: the length stays as typed, the password is shorter.
        QTest::addRow("99 with DefaultChars: no cap, short when draws run out")
            << With([](State &s) { s.length = "99"; }) << "Ab3" << With([](State &s) {
                   s.length = "99";
                   s.password = s.clipboard = "ab3";
               })
            << 3 + 96 * 1000;
        QTest::addRow("length above the allowed text is kept") << With([](State &s) {
            s.chars = "ab";
            s.length = "3";
        }) << "aB" << With([](State &s) {
            s.chars = "ab";
            s.length = "3";
            s.password = s.clipboard = "ab";
        }) << 2 + 1000;
        // W is not in DefaultChars, so the refill is what the draw saw.
        QTest::addRow("empty chars refilled before the draw") << With([](State &s) {
            s.chars = "";
            s.length = "1";
        }) << "Wa" << With([](State &s) {
            s.length = "1";
            s.password = s.clipboard = "a";
        }) << 2;
        QTest::addRow("any character: chars refilled, repeats allowed") << With([](State &s) {
            s.chars = "";
            s.any = true;
            s.length = "5";
        }) << "W!W!~" << With([](State &s) {
            s.any = true;
            s.length = "5";
            s.password = s.clipboard = "w!w!~";
        }) << 5;
        QTest::addRow("no case box: lowercase ticked")
            << With([](State &s) { s.lower = Qt::Unchecked; }) << "AbCdEfGh"
            << With([](State &s) { s.password = s.clipboard = "abcdefgh"; }) << 8;
        QTest::addRow("both case boxes: mixed case kept")
            << With([](State &s) { s.upper = Qt::Checked; }) << "AbCdEfGh" << With([](State &s) {
                   s.upper = Qt::Checked;
                   s.password = s.clipboard = "AbCdEfGh";
               })
            << 8;
        QTest::addRow("uppercase only") << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
        }) << "AbCdEfGh" << With([](State &s) {
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
            s.password = s.clipboard = "ABCDEFGH";
        }) << 8;
        QTest::addRow("grayed lowercase counts as neither") << With([](State &s) {
            s.lower = Qt::PartiallyChecked;
        }) << "AbCdEfGh" << With([](State &s) {
            s.lower = Qt::PartiallyChecked;
            s.password = s.clipboard = "AbCdEfGh";
        }) << 8;
        // The draw is skipped; the previous password is re-cased with the
        // Unicode mapping and copied again.
        QTest::addRow("pasted length that does not convert")
            << With([](State &s) { s.length = "1a"; }) << "" << With([](State &s) {
                   s.length = "1a";
                   s.password = s.clipboard = "prävious";
               })
            << 0;
        QTest::addRow("length beyond 32 bits does not convert") << With([](State &s) {
            s.length = "99999999999";
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
        }) << "" << With([](State &s) {
            s.length = "99999999999";
            s.lower = Qt::Unchecked;
            s.upper = Qt::Checked;
            s.password = s.clipboard = "PRÄVIOUS";
        }) << 0;
    }
    void press()
    {
        QFETCH(State, before);
        QFETCH(QString, drawn);
        QFETCH(State, after);
        QFETCH(int, draws);

        FakeControls controls(before);
        ScriptedRandom random(Codes(drawn));
        RunQuorvelCommand(controls, random);

        QCOMPARE(controls.state.length, after.length);
        QCOMPARE(controls.state.chars, after.chars);
        QCOMPARE(controls.state.lower, after.lower);
        QCOMPARE(controls.state.password, after.password);
        QCOMPARE(controls.state.clipboard, after.clipboard);
        QVERIFY(controls.state == after);
        QVERIFY(controls.enabled);
        QCOMPARE(random.draws(), draws);
    }

    void clipboardClearedAndFilledBeforeTheButtonReturns()
    {
        FakeControls controls { State() };
        ScriptedRandom random(Codes("abcdefgh"));
        RunQuorvelCommand(controls, random);
        QCOMPARE(controls.events, QStringList({ "disable", "clear", "put", "enable" }));
    }

    void failingStatementsSkipped_data()
    {
        QTest::addColumn<bool>("clearFails");
        QTest::addColumn<bool>("putFails");
        QTest::addColumn<QString>("clipboard");
        QTest::addRow("clear fails, put still runs") << true << false << "abcdefgh";
        QTest::addRow("put fails") << false << true << "";
        QTest::addRow("both fail") << true << true << State().clipboard;
    }
    void failingStatementsSkipped()
    {
        QFETCH(bool, clearFails);
        QFETCH(bool, putFails);
        QFETCH(QString, clipboard);

        FakeControls controls { State() };
        controls.clearFails = clearFails;
        controls.putFails = putFails;
        ScriptedRandom random(Codes("abcdefgh"));
        RunQuorvelCommand(controls, random);
        QCOMPARE(controls.state.password, QStringLiteral("abcdefgh"));
        QCOMPARE(controls.state.clipboard, clipboard);
        QCOMPARE(controls.events, QStringList({ "disable", "clear", "put", "enable" }));
        QVERIFY(controls.enabled);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelCommand)
#include "tst_quorvelcommand.moc"
