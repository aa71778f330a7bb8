// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/main.h"
#include "quorvel/frmmain.h"
#include "stress.h"

#include <QTest>

// Ten thousand presses of each edition's button, as a test of stamina: every
// press answers, no password comes twice, and memory stays flat.
class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void generateTenThousandPresses()
    {
        // 16 of the 35 lowercase forms of the default list, none twice: two
        // equal passwords among 10,000 have odds below 1 in 10^15.
        generate::TfrmMain window;
        CheckTenThousandPresses(window);
    }

    void quorvelTenThousandPresses()
    {
        // Each position is one of at least 45 codes still unused of the
        // default list's 60, two of which lowercase alike: two equal
        // passwords among 10,000 have odds below 1 in 10^13.
        quorvel::TfrmMain window;
        CheckTenThousandPresses(window);
    }
};

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
