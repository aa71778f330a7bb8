// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowchecks.h"
#include "window/fontscaledlayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFontScaledLayout : public QObject
{
    Q_OBJECT

private slots:
    // Whatever fixed-width font the desktop names, the password gets one whose
    // characters line up: the desktop's own when it is, at its size.
    void fixedPitchFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("kept");
        QTest::addRow("fixed pitch") << "DejaVu Sans Mono" << true;
        QTest::addRow("fixed pitch from Noto") << "Noto Mono" << true;
        QTest::addRow("equal ASCII advances, not reported fixed pitch")
            << "Noto Sans Mono" << false;
        QTest::addRow("proportional") << "DejaVu Sans" << false;
    }
    void fixedPitchFont()
    {
        QFETCH(QString, family);
        QFETCH(bool, kept);
        if (!QFontDatabase::hasFamily(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
        const QFont desktop(family, 13);
        const QFont chosen = FixedPitchFont(desktop);
        QCOMPARE(QFontInfo(chosen).family() == family, kept);
        QCOMPARE(chosen.pointSize(), 13);
        VerifyFixedPitch(chosen);
    }
};

QTEST_MAIN(TestFontScaledLayout)
#include "tst_fontscaledlayout.moc"
