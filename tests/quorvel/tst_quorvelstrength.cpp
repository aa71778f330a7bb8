// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes.h"
#include "core/defaultchars.h"
#include "quorvel/makepassword.h"
#include "support/passwordodds.h"

#include <QTest>

#include <cmath>

using namespace quorvel;

Q_DECLARE_METATYPE(Casing)

namespace {

// Every way the draw can go, position by position: with n codes open, the
// 1000 draws of a position all miss them with odds of (1 - n/127)^1000 and
// the position adds nothing; otherwise it adds one of them, each as likely.
// With an allowed text a code taken is closed.
void Walk(const QList<char16_t> &open, bool repeats, const QString &drawn, double odds, int left,
          Casing casing, Distribution &passwords)
{
    if (left == 0) {
        passwords[Cased(drawn, casing)] += odds;
        return;
    }
    const double miss = std::pow(1 - double(open.size()) / 127, 1000);
    if (miss > 0)
        Walk(open, repeats, drawn, odds * miss, left - 1, casing, passwords);
    for (const char16_t code : open) {
        QList<char16_t> after = open;
        if (!repeats)
            after.removeOne(code);
        Walk(after, repeats, drawn + QChar(code), odds * (1 - miss) / double(open.size()), left - 1,
             casing, passwords);
    }
}

Distribution Walked(qint32 length, const QString &allowed, Casing casing)
{
    Distribution passwords;
    Walk(QualifyingCodes(allowed), allowed.isEmpty(), QString(), 1, qMax(length, 0), casing,
         passwords);
    return passwords;
}

} // namespace

class TestQuorvelStrength : public QObject
{
    Q_OBJECT

private slots:
    // The computed strength against the walk over every password, on settings
    // small enough to walk.
    void againstWalk_data()
    {
        AddSettingColumns();
        const auto lower = Casing::Lowercase;
        const auto upper = Casing::Uppercase;
        const auto asDrawn = Casing::AsDrawn;
        // "a" admits a and A: the second position misses its one open code
        // with odds of about 1 in 2700, the third has none left.
        QTest::addRow("a at 3, as drawn") << 3 << "a" << asDrawn;
        QTest::addRow("a at 3, lowercase: aa") << 3 << "a" << lower;
        QTest::addRow("three of a, b and 1, lowercase") << 3 << "ab1" << lower;
        QTest::addRow("three of a, b and 1, uppercase") << 3 << "ab1" << upper;
        QTest::addRow("three of a, b and 1, as drawn") << 3 << "AB1" << asDrawn;
        QTest::addRow("one digit at 2") << 2 << "1" << lower;
        QTest::addRow("dotless i admits i and I") << 2 << "ı" << asDrawn;
        QTest::addRow("nothing drawable") << 2 << "ÅÄÖ" << asDrawn;
        QTest::addRow("any character, two, lowercase: repeats") << 2 << "" << lower;
        QTest::addRow("any character, two, as drawn") << 2 << "" << asDrawn;
        QTest::addRow("default list, two, lowercase") << 2 << DefaultChars << lower;
        QTest::addRow("length 0") << 0 << "ab1" << asDrawn;
        QTest::addRow("negative length") << -4 << "" << lower;
    }
    void againstWalk() { CheckRowAgainstWalk(Walked, PasswordStrength); }

    // Lengths far past what the codes can fill cost no more than they fill:
    // the positions after the last code change nothing.
    void longLengths_data()
    {
        QTest::addColumn<qint32>("length");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<double>("bits");
        QTest::addColumn<double>("characters");
        // 10 digits: log2 10! bits, 10 characters.
        QTest::addRow("digits, 99") << 99 << "1234567890" << std::log2(3628800.0) << 10.0;
        QTest::addRow("digits, largest length")
            << 2147483647 << "1234567890" << std::log2(3628800.0) << 10.0;
        // Every position adds a character of 95.
        QTest::addRow("any character, largest length, no entropy lost")
            << 2147483647 << "" << 2147483647 * std::log2(95.0) << 2147483647.0;
    }
    void longLengths()
    {
        QFETCH(qint32, length);
        QFETCH(QString, allowed);
        QFETCH(double, bits);
        QFETCH(double, characters);

        const Strength strength = PasswordStrength(length, allowed, Casing::AsDrawn);
        QVERIFY(std::abs(strength.bits - bits) < 1e-6 * bits);
        QCOMPARE(strength.length, characters);
    }

    // The walk and the computed figure against passwords really drawn with
    // the system source.
    void againstMeasured_data()
    {
        AddSettingColumns();
        // A letter comes twice as often as a digit: both its cases qualify.
        QTest::addRow("default list, first character") << 1 << DefaultChars << Casing::Lowercase;
        // About 1 password in 2700 comes back one character long: 74 expected.
        QTest::addRow("a at 2, as drawn") << 2 << "a" << Casing::AsDrawn;
        QTest::addRow("three of a, b and 1, lowercase") << 3 << "ab1" << Casing::Lowercase;
    }
    void againstMeasured() { CheckRowMeasured(Walked, PasswordStrength, MakePassword); }

    // The figure the user's manual gives in words: about 5.07 bits for a character
    // of the default list, lowercased.
    void manualFigures()
    {
        const double perCharacter = PasswordStrength(1, DefaultChars, Casing::Lowercase).bits;
        QCOMPARE(std::round(perCharacter * 100) / 100, 5.07);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelStrength)
#include "tst_quorvelstrength.moc"
