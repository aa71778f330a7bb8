// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/chisquare.h"

#include <QTest>

// Checks the chi-square helpers at two levels: statistics small enough to work by hand, then tail
// probabilities against known values. Qt Test calls pValue once for each row that pValue_data
// adds, and the row name tells which case failed.
class TestChiSquare : public QObject
{
    Q_OBJECT

private slots:
    void statistic()
    {
        // Expected 20 in each cell: (10^2 + 0 + 10^2) / 20.
        const ChiSquare uniform = ChiSquareUniform({ 10, 20, 30 });
        QCOMPARE(uniform.statistic, 10.0);
        QCOMPARE(uniform.degreesOfFreedom, 2);

        // Expected 50, 30, 20: (10^2 / 50 + 0 + 10^2 / 20).
        const ChiSquare weighted = ChiSquareOf({ 60, 30, 10 }, { 0.5, 0.3, 0.2 });
        // QCOMPARE compares doubles with a relative tolerance, so rounding in 0.3 and 0.2 does not
        // matter.
        QCOMPARE(weighted.statistic, 7.0);

        // Independent chi-square results pool by adding both parts: 10 + 7, and 2 + 2 degrees of
        // freedom, one less than the cells of each.
        const ChiSquare pooled = uniform + weighted;
        QCOMPARE(pooled.statistic, 17.0);
        QCOMPARE(pooled.degreesOfFreedom, 4);
    }

    void pValue_data()
    {
        // Reference values computed to 30 digits with mpmath's gammainc.
        QTest::addColumn<int>("degreesOfFreedom");
        QTest::addColumn<double>("statistic");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("tolerance");
        QTest::addRow("zero") << 94 << 0.0 << 1.0 << 1e-10;
        QTest::addRow("5 percent point, 1 df") << 1 << 3.841458820694124 << 0.05 << 1e-10;
        QTest::addRow("5 percent point, 10 df") << 10 << 18.307038053275146 << 0.05 << 1e-10;
        QTest::addRow("2 df is exp(-x/2)") << 2 << 9.0 << std::exp(-4.5) << 1e-10;
        QTest::addRow("3 df, series side") << 3 << 0.5 << 0.918891411655675859 << 1e-10;
        QTest::addRow("94 df, centre") << 94 << 100.0 << 0.316677606053339355 << 1e-10;
        // An upper tail taken as 1 minus the lower one would fail here: doubles just below 1 lie
        // about 1e-16 apart, while this row allows an error of about 1e-19.
        QTest::addRow("94 df, far tail") << 94 << 200.0 << 1.23367641846562074e-9 << 1e-10;
        // Its statistic is given to 8 digits only.
        QTest::addRow("94 df, test threshold") << 94 << 183.37567 << 1.0e-7 << 1e-5;
        QTest::addRow("185 df, tail") << 185 << 250.0 << 0.00102596503058580152 << 1e-10;
        QTest::addRow("200 df, low side") << 200 << 150.0 << 0.996647558501813008 << 1e-10;
    }
    void pValue()
    {
        QFETCH(int, degreesOfFreedom);
        QFETCH(double, statistic);
        QFETCH(double, p);
        QFETCH(double, tolerance);
        const double computed = PValue({ statistic, degreesOfFreedom });
        // The tolerance is relative to p, so tiny tails are held to as many digits as large ones.
        QVERIFY2(
            std::abs(computed - p) <= tolerance * p,
            qPrintable(QStringLiteral("p = %1, expected %2").arg(computed, 0, 'g', 17).arg(p)));
    }
};

QTEST_APPLESS_MAIN(TestChiSquare)
#include "tst_chisquare.moc"
