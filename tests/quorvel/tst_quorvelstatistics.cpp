#include "chisquare.h"
#include "defaultchars.h"
#include "makepassword.h"
#include "randomsource.h"

#include <QHash>
#include <QTest>

// Chi-square tests of the first edition's drawn characters with the system
// source. Each test rejects at p < 10^-7, so the four runs on the system
// source fail by chance less than once in 2.5 million runs of this program.
//
// The same tests run on two deliberately biased sources and must reject them:
// with 200,000 passwords per test the bias adds a noncentrality of several
// hundred to thousands to the statistic, against thresholds of 132 to 184, so
// a biased source slips through with odds below 10^-14 in every row.

namespace {

constexpr double Alpha = 1e-7;
constexpr int Samples = 200'000;

enum class Source { System, DoubledCode, SmallRangeModulo };

// A value below 127 is drawn as that very code, so a source can pick codes.

// One code twice as likely as any other: about one value in 127 is "k".
class DoubledCodeRandom final : public RandomSource
{
public:
    quint32 next32() override
    {
        return SystemRandom().below(127) == 0 ? quint32('k') : SystemRandom().next32();
    }
};

// The classic modulo bias: a number below 1000 reduced modulo 127, so codes 0
// to 110 come 8 times in 1000 and codes 111 to 126 ("o" to "~") only 7.
class SmallRangeModuloRandom final : public RandomSource
{
public:
    quint32 next32() override { return SystemRandom().below(1000) % 127; }
};

// The characters a position may take, in code order: every printable code
// whose uppercase form occurs in the uppercase allowed text (any printable
// code when it is empty).
QList<char16_t> SuitableCodes(const QString &allowed)
{
    const QString upperAllowed = allowed.toUpper();
    QList<char16_t> codes;
    for (char16_t code = 32; code <= 126; ++code)
        if (allowed.isEmpty() || upperAllowed.contains(QString(QChar(code)).toUpper()))
            codes.append(code);
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(Source)

class TestQuorvelStatistics : public QObject
{
    Q_OBJECT

private:
    static void addRows()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("uniform");
        const QString any;
        QTest::addRow("any character, system source") << any << Source::System << true;
        QTest::addRow("any character, doubled code") << any << Source::DoubledCode << false;
        QTest::addRow("any character, modulo bias") << any << Source::SmallRangeModulo << false;
        QTest::addRow("default text, system source") << DefaultChars << Source::System << true;
        QTest::addRow("default text, doubled code") << DefaultChars << Source::DoubledCode << false;
        QTest::addRow("default text, modulo bias")
            << DefaultChars << Source::SmallRangeModulo << false;
    }

    static RandomSource &sourceFor(Source source)
    {
        static DoubledCodeRandom doubled;
        static SmallRangeModuloRandom modulo;
        switch (source) {
        case Source::DoubledCode:
            return doubled;
        case Source::SmallRangeModulo:
            return modulo;
        case Source::System:
            break;
        }
        return SystemRandom();
    }

    static void verdict(const ChiSquare &test, bool uniform)
    {
        const double p = PValue(test);
        const QString summary = QStringLiteral("chi-square %1 with %2 degrees of freedom, p = %3")
                                    .arg(test.statistic, 0, 'f', 1)
                                    .arg(test.degreesOfFreedom)
                                    .arg(p, 0, 'g', 3);
        qInfo("%s", qPrintable(summary));
        if (uniform)
            QVERIFY2(p >= Alpha, qPrintable(summary));
        else
            QVERIFY2(p < Alpha, qPrintable("bias not detected: " + summary));
    }

private slots:
    // Every suitable code equally likely as the first character.
    void firstCharacter_data() { addRows(); }
    void firstCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = SuitableCodes(allowed);
        QHash<char16_t, qsizetype> cellOf;
        for (qsizetype cell = 0; cell < codes.size(); ++cell)
            cellOf.insert(codes[cell], cell);

        QList<qint64> counts(codes.size(), 0);
        RandomSource &random = sourceFor(source);
        for (int i = 0; i < Samples; ++i) {
            const QString password = MakePassword(1, allowed, random);
            QCOMPARE(password.size(), 1);
            QVERIFY2(cellOf.contains(password[0].unicode()), "a character that is not suitable");
            ++counts[cellOf.value(password[0].unicode())];
        }
        verdict(ChiSquareUniform(counts), uniform);
    }

    // The second character equally likely among the codes still suitable:
    // all of them with any character, all but the first character itself
    // (exactly, so its other case stays) with an allowed text. Its rank among
    // those is then uniform whatever the first was.
    void laterCharacter_data() { addRows(); }
    void laterCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = SuitableCodes(allowed);
        const qsizetype open = allowed.isEmpty() ? codes.size() : codes.size() - 1;
        QList<qint64> ranks(open, 0);
        RandomSource &random = sourceFor(source);
        for (int i = 0; i < Samples; ++i) {
            const QString password = MakePassword(2, allowed, random);
            QCOMPARE(password.size(), 2);
            const char16_t first = password[0].unicode();
            const char16_t second = password[1].unicode();
            qsizetype rank = -1;
            qsizetype counted = 0;
            for (const char16_t code : codes) {
                if (!allowed.isEmpty() && code == first)
                    continue;
                if (code == second)
                    rank = counted;
                ++counted;
            }
            QVERIFY2(rank >= 0, "a second character that is not suitable");
            ++ranks[rank];
        }
        verdict(ChiSquareUniform(ranks), uniform);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelStatistics)
#include "tst_quorvelstatistics.moc"
