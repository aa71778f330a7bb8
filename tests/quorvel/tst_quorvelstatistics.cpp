// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes.h"
#include "core/defaultchars.h"
#include "quorvel/makepassword.h"
#include "support/uniformity.h"

#include <QHash>
#include <QTest>

using namespace quorvel;

// Chi-square tests of the first edition's drawn characters (uniformity.h has
// the rows and the threshold). With 200,000 passwords per test a bias adds a noncentrality of
// several hundred to thousands to the statistic, against thresholds of 132 to 184, so a biased
// source slips through with odds below 10^-14 in every row.

namespace {

// A value below 127 is drawn as that very code, so a source can pick codes.
quint32 CodeValue(int code)
{
    return quint32(code);
}

} // namespace

class TestQuorvelStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Every suitable code equally likely as the first character.
    void firstCharacter_data() { AddUniformityRows(); }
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
        RandomSource &random = SourceFor<CodeValue>(source);
        for (int i = 0; i < UniformitySamples; ++i) {
            const QString password = MakePassword(1, allowed, random);
            QCOMPARE(password.size(), 1);
            QVERIFY2(cellOf.contains(password[0].unicode()), "a character that is not suitable");
            ++counts[cellOf.value(password[0].unicode())];
        }
        CheckVerdict(ChiSquareUniform(counts), uniform);
    }

    // The second character equally likely among the codes still suitable:
    // all of them with any character, all but the first character itself
    // (exactly, so its other case stays) with an allowed text. Its rank among
    // those is then uniform whatever the first was.
    void laterCharacter_data() { AddUniformityRows(); }
    void laterCharacter()
    {
        QFETCH(QString, allowed);
        QFETCH(Source, source);
        QFETCH(bool, uniform);

        const QList<char16_t> codes = SuitableCodes(allowed);
        const qsizetype open = allowed.isEmpty() ? codes.size() : codes.size() - 1;
        QList<qint64> ranks(open, 0);
        RandomSource &random = SourceFor<CodeValue>(source);
        for (int i = 0; i < UniformitySamples; ++i) {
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
        CheckVerdict(ChiSquareUniform(ranks), uniform);
    }
};

QTEST_APPLESS_MAIN(TestQuorvelStatistics)
#include "tst_quorvelstatistics.moc"
