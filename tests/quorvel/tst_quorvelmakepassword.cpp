// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes.h"
#include "core/defaultchars.h"
#include "quorvel/makepassword.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

using namespace quorvel;

namespace {

QList<quint32> Repeated(char16_t code, int times)
{
    return QList<quint32>(times, code);
}

} // namespace

class TestQuorvelMakePassword : public QObject
{
    Q_OBJECT

private slots:
    void scripted_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QList<quint32>>("script");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("draws");

        QTest::addRow("qualifying codes taken as drawn")
            << 3 << "abc" << Codes("cAb") << "cAb" << 3;
        QTest::addRow("non-qualifying codes skipped") << 2 << "ab" << Codes("xa?Zb") << "ab" << 5;
        QTest::addRow("exact repeat refused") << 2 << "ab" << Codes("aab") << "ab" << 3;
        QTest::addRow("a and A both allowed") << 2 << "a" << Codes("aA") << "aA" << 2;
        QTest::addRow("membership by uppercase") << 2 << "A" << Codes("aA") << "aA" << 2;
        QTest::addRow("digits and punctuation") << 3 << "1-!" << Codes("!-1") << "!-1" << 3;
        QTest::addRow("code 126 drawable") << 1 << "~" << Codes("~") << "~" << 1;
        QTest::addRow("1000th attempt still counts")
            << 1 << "a" << Repeated(u'b', 999) + Codes("a") << "a" << 1000;
        QTest::addRow("1000 non-qualifying attempts append nothing")
            << 2 << "a" << Repeated(u'b', 1000) + Codes("a") << "a" << 1001;
        QTest::addRow("x and X used up: no further draw, third position empty")
            << 3 << "x" << Codes("xX") + Repeated(u'x', 500) + Repeated(u'X', 500) << "xX" << 2;
        QTest::addRow("codes 0 to 31 refused with an allowed text")
            << 1 << QString(QChar(9)) + "a" << QList<quint32> { 0, 9, 31, 'a' } << "a" << 4;
        QTest::addRow("codes 0 to 31 refused with an empty text")
            << 2 << "" << QList<quint32> { 0, 1, 10, 31, 32, 13, 126 } << " ~" << 7;
        QTest::addRow("empty text: first printable draw, repeats allowed")
            << 3 << "" << Codes("!!!") << "!!!" << 3;
        QTest::addRow("empty text: only control codes give nothing")
            << 1 << "" << Repeated(31, 1000) << "" << 1000;
        QTest::addRow("accented letters: nothing qualifying, nothing drawn")
            << 1 << "ÅÄÖé" << Codes("aoeAOE") << "" << 0;
        QTest::addRow("Unicode uppercase: dotless i admits i and I")
            << 2 << "ı" << Codes("iI") << "iI" << 2;
        QTest::addRow("DefaultChars: W refused, lowercase admitted")
            << 3 << DefaultChars << Codes("Ww0aZ") << "0aZ" << 5;
        QTest::addRow("length 0 draws nothing") << 0 << "abc" << Codes("a") << "" << 0;
        QTest::addRow("negative length draws nothing") << -5 << "" << Codes("a") << "" << 0;
    }
    void scripted()
    {
        QFETCH(int, length);
        QFETCH(QString, allowed);
        QFETCH(QList<quint32>, script);
        QFETCH(QString, password);
        QFETCH(int, draws);

        ScriptedRandom random(script);
        QCOMPARE(MakePassword(length, allowed, random), password);
        QCOMPARE(random.draws(), draws);
    }

    // The real source from here on. A position fails only when 1000 draws miss
    // every qualifying code; with one code of 127 left that happens with odds of
    // (126/127)^1000, about 1 in 2700, and a failed position leaves the code to
    // the next one. The lengths asserted below need several such misses in a
    // row: odds below 1 in 10^10.

    void realDefaultCharsAtLength99()
    {
        // 25 letters in both cases and 10 digits: 60 qualifying characters,
        // each taken once, and then nothing more.
        const QString password = MakePassword(99, DefaultChars, SystemRandom());
        QCOMPARE(password.size(), 60);
        QSet<QChar> seen;
        for (const QChar c : password) {
            QVERIFY(c.isLetterOrNumber() && c.unicode() < 127 && c.toUpper() != u'W');
            seen.insert(c);
        }
        QCOMPARE(seen.size(), 60);
    }

    void realXUsedUp()
    {
        // Once x and X are in, the other two positions add nothing.
        const QString password = MakePassword(4, QStringLiteral("x"), SystemRandom());
        QVERIFY(password == "xX" || password == "Xx");
    }

    void realEmptyTextTakesEveryPrintableCode()
    {
        // 50 passwords of 99 give 4950 printable draws; a given code of 95 is
        // missed with odds of (94/95)^4950, below 1 in 10^22.
        QSet<char16_t> seen;
        for (int i = 0; i < 50; ++i) {
            const QString password = MakePassword(99, QString(), SystemRandom());
            QCOMPARE(password.size(), 99);
            for (const QChar c : password) {
                QVERIFY(c.unicode() >= 32 && c.unicode() <= 126);
                seen.insert(c.unicode());
            }
        }
        QCOMPARE(seen.size(), 95);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelMakePassword)
#include "tst_quorvelmakepassword.moc"
