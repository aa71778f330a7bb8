// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes.h"
#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "generate/makepassword.h"
#include "qualifyingcodes.h"
#include "quorvel/makepassword.h"
#include "seeds.h"
#include "support/uniformity.h"

#include <QHash>
#include <QTest>

// Chi-square tests of both editions' drawn characters (uniformity.h has the
// biased sources and the threshold). With 200,000 passwords per test a bias
// adds its noncentrality to the statistic (about 360 to 460 for the modulo
// bias, 1,300 to 2,400 for the doubled code) against thresholds of 132 to
// 303: a biased source slips through with odds below 10^-14 in every row.

namespace {

// What the tests need of an edition.
struct Edition
{
    const char *name;
    QString (*makePassword)(qint32 length, const QString &allowed, RandomSource &random);
    // The codes a position may take, in code order.
    QList<char16_t> (*qualifyingCodes)(const QString &allowed);
    // Whether code is no longer drawn once first has been.
    bool (*closedAfter)(char16_t first, char16_t code, const QString &allowed);
    // A source that may be biased on purpose, in the edition's own values.
    RandomSource &(*source)(Source source);
};

// The main edition never repeats a character in either case.
bool GenerateClosed(char16_t first, char16_t code, const QString &)
{
    return AsciiLower(QChar(first)) == AsciiLower(QChar(code));
}

// The first edition repeats freely with any character; with an allowed text
// it closes exactly the character drawn, so its other case stays open.
bool QuorvelClosed(char16_t first, char16_t code, const QString &allowed)
{
    return !allowed.isEmpty() && code == first;
}

// The first edition draws a value below 127 as that very code.
quint32 QuorvelValue(int code)
{
    return quint32(code);
}

const Edition Editions[] = {
    { "generate", generate::MakePassword, generate::QualifyingCodes, GenerateClosed,
      SourceFor<SeedForCode> },
    { "quorvel", quorvel::MakePassword, quorvel::QualifyingCodes, QuorvelClosed,
      SourceFor<QuorvelValue> },
};

// Both modes of each edition, each on the system source and on two biased
// sources that must be rejected. Each test rejects at p < 10^-7, so the eight
// rows on the system source fail by chance less than once in a million runs.
void AddRows()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<Source>("source");
    QTest::addColumn<bool>("uniform");
    const struct
    {
        const char *name;
        QString allowed;
    } modes[] = { { "any character", QString() }, { "default text", DefaultChars } };
    const struct
    {
        const char *name;
        Source source;
        bool uniform;
    } sources[] = { { "system source", Source::System, true },
                    { "doubled code", Source::DoubledCode, false },
                    { "modulo bias", Source::SmallRangeModulo, false } };
    for (int edition = 0; edition < int(std::size(Editions)); ++edition)
        for (const auto &mode : modes)
            for (const auto &source : sources)
                QTest::addRow("%s, %s, %s", Editions[edition].name, mode.name, source.name)
                    << edition << mode.allowed << source.source << source.uniform;
}

// The current row of the table above.
struct Row
{
    const Edition &edition;
    QString allowed;
    Source source;
    bool uniform;
};

Row FetchRow()
{
    QFETCH(int, edition);
    QFETCH(QString, allowed);
    QFETCH(Source, source);
    QFETCH(bool, uniform);
    return { Editions[edition], allowed, source, uniform };
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Every qualifying code equally likely as the first character.
    void firstCharacter_data() { AddRows(); }
    void firstCharacter()
    {
        const Row row = FetchRow();
        const Edition &e = row.edition;
        const QString &allowed = row.allowed;

        const QList<char16_t> codes = e.qualifyingCodes(allowed);
        QHash<char16_t, qsizetype> cellOf;
        for (qsizetype cell = 0; cell < codes.size(); ++cell)
            cellOf.insert(codes[cell], cell);

        QList<qint64> counts(codes.size(), 0);
        RandomSource &random = e.source(row.source);
        for (int i = 0; i < UniformitySamples; ++i) {
            const QString password = e.makePassword(1, allowed, random);
            QCOMPARE(password.size(), 1);
            QVERIFY2(cellOf.contains(password[0].unicode()), "a character that cannot qualify");
            ++counts[cellOf.value(password[0].unicode())];
        }
        CheckVerdict(ChiSquareUniform(counts), row.uniform);
    }

    // The second character equally likely among the codes still open after
    // the first. Its rank among those is uniform from 0 to open - 1 whatever
    // the first was, so the ranks are counted per number of open codes (in
    // the main edition one less after a letter, which closes both its cases)
    // and the tests pooled.
    void laterCharacter_data() { AddRows(); }
    void laterCharacter()
    {
        const Row row = FetchRow();
        const Edition &e = row.edition;
        const QString &allowed = row.allowed;

        const QList<char16_t> codes = e.qualifyingCodes(allowed);
        QHash<qsizetype, QList<qint64>> ranksByOpen;
        RandomSource &random = e.source(row.source);
        for (int i = 0; i < UniformitySamples; ++i) {
            const QString password = e.makePassword(2, allowed, random);
            QCOMPARE(password.size(), 2);
            const char16_t first = password[0].unicode();
            const char16_t second = password[1].unicode();
            qsizetype open = 0;
            qsizetype rank = -1;
            for (const char16_t code : codes) {
                if (e.closedAfter(first, code, allowed))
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
        CheckVerdict(pooled, row.uniform);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
