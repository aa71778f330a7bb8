#include "frmmain.h"
#include "stress.h"

#include <QApplication>
#include <QTest>

// Ten thousand presses of the first edition's button, as a test of stamina:
// every press answers, no password comes twice, and memory stays flat.
class TestQuorvelStress : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandPresses()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *length = window.findChild<QLineEdit *>(QStringLiteral("txtLength"));
        auto *button = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *password = window.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        QVERIFY(length && button && password);
        // Each position is one of at least 45 codes still unused of the
        // default list's 60, two of which lowercase alike: two equal
        // passwords among 10,000 have odds below 1 in 10^13.
        length->setText(QString::number(StressLength));

        const StressReport report = PressRepeatedly(*button, *password);
        QCOMPARE(report.unanswered, 0);
        QCOMPARE(report.wrongLength, 0);
        QCOMPARE(report.repeats, 0);
        QVERIFY(report.rssAfterWarmUpKiB > 0);
        qInfo("resident memory: %ld KiB after %d presses, %ld KiB after %d",
              report.rssAfterWarmUpKiB, WarmUpPresses, report.rssAfterLastKiB, StressPresses);
        if (MemoryIsComparable)
            QVERIFY2(report.rssAfterLastKiB - report.rssAfterWarmUpKiB <= StressMarginKiB,
                     qPrintable(QStringLiteral("resident memory grew from %1 KiB to %2 KiB")
                                    .arg(report.rssAfterWarmUpKiB)
                                    .arg(report.rssAfterLastKiB)));
    }
};

QTEST_MAIN(TestQuorvelStress)
#include "tst_quorvelstress.moc"
