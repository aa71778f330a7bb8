#include "asciicase.h"
#include "chisquare.h"
#include "defaultchars.h"
#include "makepassword.h"
#include "randomsource.h"
#include "seeds.h"

#include <QHash>
#include <QTest>

// Chi-square tests of the drawn characters with the system source. Each test
// rejects at p < 10^-7, so the four runs on the system source below fail by
// chance less than once in 2.5 million runs of this program.
//
// The same tests run on two deliberately biased sources and must reject them.
// With 200,000 passwords per test a bias adds its noncentrality to the
// statistic (about 360 to 460 for the modulo bias, 1,300 to 2,400 for the
// doubled code) against thresholds of 134 to 303: a biased source slips
// through with odds below 10^-14 in every row.

namespace {

constexpr double Alpha = 1e-7;
constexpr int Samples = 200'000;

enum class Source { System, DoubledCode, SmallRangeModulo };

// One code twice as likely as any other: about one value in 127 is replaced
// by the seed of "k", which the generator would otherwise give once in 127.
class DoubledCodeRandom final : public RandomSource
{
public:
    quint32 next32() override
    {
        return SystemRandom().below(127) == 0 ? SeedForCode('k') : SystemRandom().next32();
    }
};

// The classic modulo bias: a number below 1000 reduced modulo 127, so codes 0
// to 110 come 8 times in 1000 and codes 111 to 126 ("o" to "~") only 7.
class SmallRangeModuloRandom final : public RandomSource
{
public:
    quint32 next32() override { return SeedForCode(int(SystemRandom().below(1000) % 127)); }
};

// The characters that may be drawn, in code order: every printable code whose
// ASCII-lowercase form is in allowed (any printable code when it is empty).
// Both cases of an allowed letter count, and Å, Ä and Ö never qualify.
QList<char16_t> QualifyingCodes(const QString &allowed)
{
    const QString forms = AsciiLower(allowed);
    QList<char16_t> codes;
    for (char16_t code = 32; code <= 126; ++code)
        if (allowed.isEmpty() || forms.contains(AsciiLower(QChar(code))))
            codes.append(code);
    return codes;
}

bool SameForm(char16_t a, char16_t b)
{
    return AsciiLower(QChar(a)) == AsciiLower(QChar(b));
}

} // namespace

Q_DECLARE_METATYPE(Source)

class TestStatistics : public QObject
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
    // Every qualifying code equally likely as the first character.
    void firstCharacter_data() { addRows(); }
    void firstCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = QualifyingCodes(allowed);
        QHash<char16_t, qsizetype> cellOf;
        for (qsizetype cell = 0; cell < codes.size(); ++cell)
            cellOf.insert(codes[cell], cell);

        QList<qint64> counts(codes.size(), 0);
        RandomSource &random = sourceFor(source);
        for (int i = 0; i < Samples; ++i) {
            const QString password = MakePassword(1, allowed, random);
            QCOMPARE(password.size(), 1);
            QVERIFY2(cellOf.contains(password[0].unicode()), "a character that cannot qualify");
            ++counts[cellOf.value(password[0].unicode())];
        }
        verdict(ChiSquareUniform(counts), uniform);
    }

    // The second character equally likely among the codes still open after
    // the first, that is all qualifying codes but the first one's two cases.
    // Its rank among those is uniform from 0 to open - 1 whatever the first
    // was, so the ranks are counted per number of open codes (one less after
    // a letter) and the two tests pooled.
    void laterCharacter_data() { addRows(); }
    void laterCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = QualifyingCodes(allowed);
        QHash<qsizetype, QList<qint64>> ranksByOpen;
        RandomSource &random = sourceFor(source);
        for (int i = 0; i < Samples; ++i) {
            const QString password = MakePassword(2, allowed, random);
            QCOMPARE(password.size(), 2);
            const char16_t first = password[0].unicode();
            const char16_t second = password[1].unicode();
            qsizetype open = 0;
            qsizetype rank = -1;
            for (const char16_t code : codes) {
                if (SameForm(code, first))
                    continue;
                if (code == second)
                    rank = open;
                ++open;
            }
            QVERIFY2(rank >= 0, "a second character that cannot qualify");
            auto &ranks = ranksByOpen[open];
            ranks.resize(open, 0);
            ++ranks[rank];
        }
        ChiSquare pooled;
        for (const QList<qint64> &ranks : std::as_const(ranksByOpen))
            pooled = pooled + ChiSquareUniform(ranks);
        verdict(pooled, uniform);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
