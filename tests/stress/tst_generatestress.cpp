// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/main.h"
#include "stress.h"

#include <QTest>

using namespace generate;

// Ten thousand presses of the main edition's button, as a test of stamina:
// every press answers, no password comes twice, and memory stays flat.
class TestGenerateStress : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandPresses()
    {
        // 16 of the 35 lowercase forms of the default list, none twice: two
        // equal passwords among 10,000 have odds below 1 in 10^15.
        TfrmMain window;
        CheckTenThousandPresses(window);
    }
};

QTEST_MAIN(TestGenerateStress)
#include "tst_generatestress.moc"
