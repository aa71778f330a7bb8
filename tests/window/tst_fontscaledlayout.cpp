// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowchecks.h"
#include "window/fontscaledlayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
        // Drawn from that font alone: no character of a password from another.
        QVERIFY(chosen.styleStrategy() & QFont::NoFontMerging);
        VerifyFixedPitch(chosen);
    }

    // The generic "monospace", however spelt, comes to the family Qt itself
    // would draw it in; a family named by name is left as it is.
    void chosenMonospace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("generic");
        QTest::addRow("monospace") << "monospace" << true;
        QTest::addRow("Monospace") << "Monospace" << true;
        QTest::addRow("by name") << "DejaVu Sans Mono" << false;
        QTest::addRow("not installed") << "No Such Family Mono" << false;
    }
    void chosenMonospace()
    {
        QFETCH(QString, family);
        QFETCH(bool, generic);
        const QFont desktop(family, 13);
        const QFont chosen = ChosenMonospace(desktop);
        QCOMPARE(QFontInfo(chosen).family(), QFontInfo(desktop).family());
        QCOMPARE(chosen.pointSize(), 13);
        QCOMPARE(chosen.family() != family, generic);
    }

    // A caption longer than its drawn room, as a translation may make it,
    // grows the whole window by one factor until it fits, whichever kind of
    // control carries it; the window keeps its proportions and a fixed size.
    // (The one push button's caption is the product's name, never translated.)
    void longCaptionGrowsTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "label", "check box", "radio button", "group" })
            QTest::addRow("%s", kind) << QString::fromLatin1(kind);
    }
    void longCaptionGrowsTheWindow()
    {
        QFETCH(QString, kind);
        const ApplicationFont applied(QFont(QStringLiteral("DejaVu Sans"), 9));
        const QString text = QStringLiteral("Eine Beschriftung, die eine Übersetzung lang macht");
        QWidget window;
        window.resize(200, 120);
        auto *group = new QGroupBox(QStringLiteral("Group"), &window);
        group->setGeometry(8, 8, 184, 70);
        auto *box = new QLineEdit(group);
        box->setGeometry(8, 40, 168, 21);
        QWidget *caption = nullptr;
        if (kind == QLatin1String("label"))
            caption = new QLabel(text, group);
        else if (kind == QLatin1String("check box"))
            caption = new QCheckBox(text, group);
        else if (kind == QLatin1String("radio button"))
            caption = new QRadioButton(text, group);
        else if (kind == QLatin1String("group"))
            group->setTitle(text);
        if (caption)
            caption->setGeometry(8, 17, 168, 18);
        auto *button = new QPushButton(QStringLiteral("Quorvel!"), &window);
        button->setGeometry(8, 86, 184, 26);

        ScaleLayoutToFonts(window, *box);
        QVERIFY2(window.width() > 200 * 1.5, qPrintable(QString::number(window.width())));
        QVERIFY(qAbs(window.width() / 200.0 - window.height() / 120.0) < 0.01);
        VerifyLayoutFits(window);
    }
};

QTEST_MAIN(TestFontScaledLayout)
#include "tst_fontscaledlayout.moc"
