// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "generate/makepassword.h"
#include "seeds.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

using namespace generate;

namespace {

// Distinct ASCII-lowercase forms in a password; equal to its length when no
// character repeats regardless of case.
qsizetype DistinctForms(const QString &password)
{
    // A set keeps one entry per form, so "aBA" gives 2 for a length of 3 and the difference
    // reveals the repeat.
    QSet<char16_t> forms;
    for (const QChar c : password)
        forms.insert(c.toLower().unicode());
    return forms.size();
}

} // namespace

// Scripted tests turn wanted characters into seeds with SeedsFor, feed them through ScriptedRandom
// and compare the exact password and the number of draws. System source tests cannot know the
// password, so they check properties that hold for every draw or fail only with negligible odds.
class TestMakePassword : public QObject
{
    Q_OBJECT

private slots:
    void drawCode_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("code");
        QTest::addRow("0") << 0u << 0;
        QTest::addRow("1") << 1u << 3;
        QTest::addRow("1000") << 1000u << 48;
        QTest::addRow("43200000") << 43200000u << 47;
        QTest::addRow("86399999") << 86399999u << 91;
        // The largest seed does not give the largest code, 126, because the seed goes through a
        // generator step before it is scaled.
        QTest::addRow("top of range") << 0xFFFFFFFFu << 123;
    }
    void drawCode()
    {
        QFETCH(quint32, seed);
        QFETCH(int, code);
        QCOMPARE(DrawCode(seed), code);
    }

    void seedsScriptEveryCode()
    {
        // The scripted tests rest on this round trip. It stops at 126 because no generator output
        // scales to 127.
        for (int code = 0; code < 127; ++code)
            QCOMPARE(DrawCode(SeedForCode(code)), code);
    }

    void qualifyingCount_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("count");
        QTest::addRow("any character") << "" << 69; // 95 printable less 26 capitals
        QTest::addRow("aA") << "aA" << 1;
        QTest::addRow("ABC") << "ABC" << 3;
        // The letters without w, 25 of them, and the ten digits.
        QTest::addRow("default") << DefaultChars << 35;
        QTest::addRow("only accented") << "ÅÄÖ" << 0;
        QTest::addRow("twenty x") << QString(20, u'x') << 1;
        // Being listed is not enough: a character must also be printable to count.
        QTest::addRow("control characters") << "\t\n" << 0;
        // These are the two ends of the printable range, codes 32 and 126, so a bound that is off
        // by one shows here.
        QTest::addRow("space and tilde") << " ~" << 2;
    }
    void qualifyingCount()
    {
        QFETCH(QString, allowed);
        QFETCH(int, count);
        QCOMPARE(QualifyingCount(allowed), count);
    }

    void scripted_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("password");
        QTest::addRow("case kept as drawn") << "abc" << 3 << "aBc"
                                            << "aBc";
        // The first a is taken, A and a are refused, b is taken, B is refused and c is taken: six
        // draws for three characters.
        QTest::addRow("repeats refused regardless of case") << "abc" << 3 << "aAabBc"
                                                            << "abc";
        QTest::addRow("outside the allowed text refused") << "xyz" << 2 << "aqx?Y"
                                                          << "xY";
        // The explicit size is needed because the literal begins with NUL and would otherwise end
        // there. Three codes are refused, then the space and x fill the password.
        QTest::addRow("control characters refused")
            << "" << 2 << QString::fromLatin1("\0\x01\x1f x", 5) << " x";
        QTest::addRow("any character keeps punctuation") << "" << 3 << "~!~A"
                                                         << "~!A";
        // If Å were turned into a question mark on the way to ASCII, the drawn question mark would
        // wrongly qualify.
        QTest::addRow("no replacement character") << "Åb" << 1 << "?b"
                                                  << "b";
        // After A the only form is used up, so the call returns one character instead of two and
        // makes no third draw.
        QTest::addRow("stops once nothing can qualify") << "aA" << 2 << "qA"
                                                        << "A";
        QTest::addRow("twenty x give one") << QString(20, u'x') << 20 << "X"
                                           << "X";
        QTest::addRow("nothing can qualify: no draw") << "ÅÄÖ" << 5 << ""
                                                      << "";
        QTest::addRow("length 0: no draw") << "" << 0 << ""
                                           << "";
        // A negative length acts like 0 and must not turn into a huge unsigned count.
        QTest::addRow("negative length: no draw") << "abc" << -5 << ""
                                                  << "";
    }
    void scripted()
    {
        QFETCH(QString, allowed);
        QFETCH(int, length);
        QFETCH(QString, drawn);
        QFETCH(QString, password);
        ScriptedRandom random(SeedsFor(drawn));
        QCOMPARE(MakePassword(length, allowed, random), password);
        // Comparing the password alone would miss a draw made after the result was already
        // complete.
        QCOMPARE(random.draws(), drawn.size()); // every scripted draw, and no more
    }

    void attemptLimitIsTheOuterBound()
    {
        // A source stuck on NUL never qualifies; the call still returns.
        ScriptedRandom random({});
        // Empty allowed text leaves plenty of characters open, so the early stop for an exhausted
        // list cannot end this call; only the attempt limit can.
        QCOMPARE(MakePassword(1, QString(), random), QString());
        QCOMPARE(random.draws(), 10'000'001);
    }

    void systemSourceDefaultPassword()
    {
        // Holds for every draw; only the attempt limit could cut it short, and
        // 10^7 draws without 8 hits at 60 in 127 never happen.
        for (int i = 0; i < 200; ++i) {
            const QString password = MakePassword(8, DefaultChars, SystemRandom());
            QCOMPARE(password.size(), 8);
            QCOMPARE(DistinctForms(password), 8);
            // The code bound is needed because isLetterOrNumber also accepts letters outside
            // ASCII. The list has no w, in either case.
            for (const QChar c : password)
                QVERIFY2(c.isLetterOrNumber() && c.unicode() < 127 && c.toLower() != u'w',
                         "drawn outside DefaultChars");
        }
    }

    void systemSourceAnyCharacter()
    {
        // Over 300 passwords of 30 every printable code turns up: one given
        // code is missing from all of them with odds below 10^-25.
        QSet<char16_t> seen;
        for (int i = 0; i < 300; ++i) {
            const QString password = MakePassword(30, QString(), SystemRandom());
            QCOMPARE(password.size(), 30);
            // A password uses 30 of the 69 forms available, so repeats would be frequent if they
            // were not refused.
            QCOMPARE(DistinctForms(password), 30);
            for (const QChar c : password) {
                QVERIFY(c.unicode() >= 32 && c.unicode() <= 126);
                seen.insert(c.unicode());
            }
        }
        // All 95 can appear, capitals included, because MakePassword returns the case as drawn.
        QCOMPARE(seen.size(), 95);
    }

    void systemSourcePasswordsDiffer()
    {
        // 10^4 default passwords out of more than 10^14 possible ones: two of
        // them equal with odds of about 10^8 / (2 * 10^14), below 1 in 10^6.
        QSet<QString> passwords;
        for (int i = 0; i < 10'000; ++i)
            passwords.insert(MakePassword(8, DefaultChars, SystemRandom()));
        // The set drops equal passwords, so a full count means that all of them differ.
        QCOMPARE(passwords.size(), 10'000);
    }
};

QTEST_APPLESS_MAIN(TestMakePassword)
#include "tst_generatemakepassword.moc"
