// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "generate/makepassword.h"
#include "qualifyingcodes.h"
#include "seeds.h"
#include "support/uniformity.h"

#include <QHash>
#include <QTest>

using namespace generate;

// Chi-square tests of the main edition's drawn characters (uniformity.h has
// the rows and the threshold). With 200,000 passwords per test a bias adds its noncentrality to the
// statistic (about 360 to 460 for the modulo bias, 1,300 to 2,400 for the
// doubled code) against thresholds of 134 to 303: a biased source slips
// through with odds below 10^-14 in every row.

namespace {

bool SameForm(char16_t a, char16_t b)
{
    return AsciiLower(QChar(a)) == AsciiLower(QChar(b));
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Every qualifying code equally likely as the first character.
    void firstCharacter_data() { AddUniformityRows(); }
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
        RandomSource &random = SourceFor<SeedForCode>(source);
        for (int i = 0; i < UniformitySamples; ++i) {
            const QString password = MakePassword(1, allowed, random);
            QCOMPARE(password.size(), 1);
            QVERIFY2(cellOf.contains(password[0].unicode()), "a character that cannot qualify");
            ++counts[cellOf.value(password[0].unicode())];
        }
        CheckVerdict(ChiSquareUniform(counts), uniform);
    }

    // The second character equally likely among the codes still open after
    // the first, that is all qualifying codes but the first one's two cases.
    // Its rank among those is uniform from 0 to open - 1 whatever the first
    // was, so the ranks are counted per number of open codes (one less after
    // a letter) and the two tests pooled.
    void laterCharacter_data() { AddUniformityRows(); }
    void laterCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = QualifyingCodes(allowed);
        QHash<qsizetype, QList<qint64>> ranksByOpen;
        RandomSource &random = SourceFor<SeedForCode>(source);
        for (int i = 0; i < UniformitySamples; ++i) {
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
        CheckVerdict(pooled, uniform);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_generatestatistics.moc"
