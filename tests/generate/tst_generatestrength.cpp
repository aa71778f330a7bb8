// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "generate/makepassword.h"
#include "qualifyingcodes.h"
#include "seeds.h"
#include "support/passwordodds.h"

#include <QTest>

#include <cmath>

using namespace generate;

Q_DECLARE_METATYPE(Casing)

namespace {

// Every way the draw can go, one accepted code at a time: among the codes
// whose form is not used yet, each comes with odds in proportion to its seeds.
void Walk(const QList<char16_t> &codes, const QString &drawn, double odds, int left, Casing casing,
          Distribution &passwords)
{
    double seeds = 0;
    QList<char16_t> open;
    for (const char16_t code : codes) {
        if (AsciiLower(drawn).contains(AsciiLower(QChar(code))))
            continue;
        open.append(code);
        seeds += SeedsDrawing(code);
    }
    if (left == 0 || open.isEmpty()) {
        passwords[Cased(drawn, casing)] += odds;
        return;
    }
    for (const char16_t code : open)
        Walk(codes, drawn + QChar(code), odds * SeedsDrawing(code) / seeds, left - 1, casing,
             passwords);
}

Distribution Walked(qint32 length, const QString &allowed, Casing casing)
{
    Distribution passwords;
    Walk(QualifyingCodes(allowed), QString(), 1, qMax(length, 0), casing, passwords);
    return passwords;
}

} // namespace

class TestPasswordStrength : public QObject
{
    Q_OBJECT

private slots:
    // The seeds of each code, checked against DrawCode itself at both ends of
    // its run of generator outputs: 2^32 = 127 x 33,818,640 + 16, so 16 codes
    // are one part in 33.8 million likelier than the other 111.
    void seedsPerCode()
    {
        quint64 total = 0;
        int likelier = 0;
        for (int code = 0; code < 127; ++code) {
            QCOMPARE(DrawCode(SeedForOutput(FirstOutputOf(code))), code);
            QCOMPARE(DrawCode(SeedForOutput(FirstOutputOf(code + 1) - 1)), code);
            const quint32 seeds = FirstOutputOf(code + 1) - FirstOutputOf(code);
            QCOMPARE(SeedsDrawing(code), seeds);
            QVERIFY(seeds == 33'818'640u || seeds == 33'818'641u);
            likelier += seeds == 33'818'641u;
            total += seeds;
        }
        QCOMPARE(total, quint64(1) << 32);
        QCOMPARE(likelier, 16);
    }

    // The computed strength against the walk over every password, on settings
    // small enough to walk.
    void againstWalk_data()
    {
        AddSettingColumns();
        const auto lower = Casing::Lowercase;
        const auto upper = Casing::Uppercase;
        const auto asDrawn = Casing::AsDrawn;
        QTest::addRow("two of a, b and 1, lowercase") << 2 << "ab1" << lower;
        QTest::addRow("two of a, b and 1, uppercase") << 2 << "ab1" << upper;
        QTest::addRow("two of a, b and 1, as drawn") << 2 << "ab1" << asDrawn;
        QTest::addRow("three of a, b and 1, as drawn") << 3 << "AB1" << asDrawn;
        QTest::addRow("aA holds one form") << 2 << "aA" << asDrawn;
        QTest::addRow("one digit, no choice") << 3 << "1" << lower;
        QTest::addRow("likelier codes g, o, w and 7") << 3 << "gow7" << asDrawn;
        QTest::addRow("nothing drawable") << 3 << "ÅÄÖ" << asDrawn;
        QTest::addRow("any character, one, lowercase") << 1 << "" << lower;
        QTest::addRow("any character, one, as drawn") << 1 << "" << asDrawn;
        QTest::addRow("default list, two, lowercase") << 2 << DefaultChars << lower;
        QTest::addRow("default list, two, as drawn") << 2 << DefaultChars << asDrawn;
        QTest::addRow("length 0") << 0 << "ab1" << asDrawn;
        QTest::addRow("negative length") << -4 << "" << lower;
    }
    void againstWalk() { CheckRowAgainstWalk(Walked, PasswordStrength); }

    // The walk and the computed figure against passwords really drawn with
    // the system source.
    void againstMeasured_data()
    {
        AddSettingColumns();
        // A letter comes twice as often as a digit: two codes qualify for it.
        QTest::addRow("default list, first character") << 1 << DefaultChars << Casing::Lowercase;
        QTest::addRow("two of a, b and 1, as drawn") << 2 << "ab1" << Casing::AsDrawn;
        QTest::addRow("two of a, b and 1, uppercase") << 2 << "ab1" << Casing::Uppercase;
    }
    void againstMeasured() { CheckRowMeasured(Walked, PasswordStrength, MakePassword); }

    // The figures the user's manual gives in words.
    void manualFigures()
    {
        // A character of the default list: about 5.07 bits, where equal odds
        // for its 35 characters would give log2 35, about 5.13.
        const double perCharacter = PasswordStrength(1, DefaultChars, Casing::Lowercase).bits;
        QCOMPARE(std::round(perCharacter * 100) / 100, 5.07);
        QVERIFY(perCharacter < std::log2(35));
    }
};

QTEST_APPLESS_MAIN(TestPasswordStrength)
#include "tst_generatestrength.moc"
