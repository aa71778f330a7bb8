// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/nondumpable.h"

#include <QTest>

#include <sys/prctl.h>
#include <sys/resource.h>

class TestNonDumpable : public QObject
{
    Q_OBJECT

private slots:
    // Starts from what a shell gives, dumpable and with cores allowed up to
    // the hard limit, so that each value checked afterwards was changed.
    void noDumpNoCore()
    {
        rlimit core {};
        QCOMPARE(getrlimit(RLIMIT_CORE, &core), 0);
        core.rlim_cur = core.rlim_max;
        QCOMPARE(setrlimit(RLIMIT_CORE, &core), 0);
        QCOMPARE(prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);

        MakeNonDumpable();

        QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
        QCOMPARE(getrlimit(RLIMIT_CORE, &core), 0);
        QCOMPARE(core.rlim_cur, rlim_t(0));
        QCOMPARE(core.rlim_max, rlim_t(0));
    }
};

QTEST_APPLESS_MAIN(TestNonDumpable)
#include "tst_nondumpable.moc"
