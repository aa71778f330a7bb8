// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/frmmain.h"
#include "stress.h"

#include <QTest>

using namespace quorvel;

// Ten thousand presses of the first edition's button, as a test of stamina:
// every press answers, no password comes twice, and memory stays flat.
class TestQuorvelStress : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandPresses()
    {
        // Each position is one of at least 45 codes still unused of the
        // default list's 60, two of which lowercase alike: two equal
        // passwords among 10,000 have odds below 1 in 10^13.
        TfrmMain window;
        CheckTenThousandPresses(window);
    }
};

QTEST_MAIN(TestQuorvelStress)
#include "tst_quorvelstress.moc"
