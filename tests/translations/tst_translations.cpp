// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strength.h"
#include "translations/translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// The catalogues as the programs load them: which language a locale gets,
// the plural forms of the strength description, and Qt's own texts.
class TestTranslations : public QObject
{
    Q_OBJECT

    static QStringList ContextMenu()
    {
        QLineEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text().section(u'\t', 0, 0)); // without the shortcut
        return texts;
    }

private slots:
    void cleanup() { InstallTranslations(*qApp, QLocale::c()); }

    // Every catalogue the build knows is built in.
    void shipped()
    {
        QStringList expected = QStringLiteral(QUORVEL_LANGUAGES).split(u',');
        QStringList shipped = ShippedLanguages();
        expected.sort();
        shipped.sort();
        QCOMPARE(shipped, expected);
    }

    // One, a few and many bits in each language, so that each plural form is
    // used; the region and a language without a catalogue fall back as the
    // programs do.
    void strengthHint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("bits");
        QTest::addColumn<QString>("hint");
        QTest::addRow("en, 1") << "en_GB" << 1.0 << "about 1 bit of entropy";
        QTest::addRow("en, 2") << "en_GB" << 2.0 << "about 2 bits of entropy";
        QTest::addRow("en, 39") << "en_GB" << 39.3 << "about 39 bits of entropy";
        QTest::addRow("fi, 39: no catalogue") << "fi_FI" << 39.3 << "about 39 bits of entropy";
        QTest::addRow("sv, below 1") << "sv_SE" << 0.4 << "mindre än 1 bit entropi";
        QTest::addRow("sv, 1") << "sv_SE" << 1.0 << "cirka 1 bit entropi";
        QTest::addRow("sv, 2") << "sv_SE" << 2.0 << "cirka 2 bitar entropi";
        QTest::addRow("sv, 21") << "sv_SE" << 21.0 << "cirka 21 bitar entropi";
        QTest::addRow("sv_FI, 170") << "sv_FI" << 170.0 << "cirka 170 bitar entropi";
        QTest::addRow("de, 0") << "de_DE" << 0.0 << "0 Bit Entropie";
        QTest::addRow("de, 1") << "de_DE" << 1.0 << "etwa 1 Bit Entropie";
        QTest::addRow("de, 39") << "de_DE" << 39.3 << "etwa 39 Bit Entropie";
        QTest::addRow("de_AT, 2") << "de_AT" << 2.0 << "etwa 2 Bit Entropie";
        QTest::addRow("fr, 2") << "fr_FR" << 2.0 << "environ 2 bits d'entropie";
        QTest::addRow("pt_BR, 39") << "pt_BR" << 39.3 << "cerca de 39 bits de entropia";
        // Three forms: 21 takes one's, 22 a few's, 25 many's.
        QTest::addRow("ru, 21") << "ru_RU" << 21.0 << "около 21 бита энтропии";
        QTest::addRow("ru, 22") << "ru_RU" << 22.0 << "около 22 бит энтропии";
        QTest::addRow("ru, 25") << "ru_RU" << 25.0 << "около 25 бит энтропии";
        QTest::addRow("uk, 21") << "uk_UA" << 21.0 << "близько 21 біта ентропії";
        QTest::addRow("uk, 24") << "uk_UA" << 24.0 << "близько 24 бітів ентропії";
        QTest::addRow("pl, 1") << "pl_PL" << 1.0 << "około 1 bitu entropii";
        QTest::addRow("pl, 22") << "pl_PL" << 22.0 << "około 22 bitów entropii";
        // Six forms: 2 has its own, then 3 to 10, 11 to 99, and 100 to 102 in
        // each hundred.
        QTest::addRow("ar, 2") << "ar_EG" << 2.0 << "نحو بتين من الإنتروبيا";
        QTest::addRow("ar, 3") << "ar_EG" << 3.0 << "نحو 3 بتات من الإنتروبيا";
        QTest::addRow("ar, 39") << "ar" << 39.3 << "نحو 39 بتًا من الإنتروبيا";
        QTest::addRow("ar, 101") << "ar_SA" << 101.0 << "نحو 101 بت من الإنتروبيا";
        QTest::addRow("ar, 110") << "ar_SA" << 110.0 << "نحو 110 بتات من الإنتروبيا";
        // One form.
        QTest::addRow("ja, 39") << "ja_JP" << 39.3 << "エントロピー約 39 ビット";
        QTest::addRow("zh_CN, 170") << "zh_CN" << 170.0 << "约 170 比特熵";
    }
    void strengthHint()
    {
        QFETCH(QString, locale);
        QFETCH(double, bits);
        QFETCH(QString, hint);
        InstallTranslations(*qApp, QLocale(locale));
        QCOMPARE(DescribeStrength(QStringLiteral("x"), bits), hint);
    }

    // The box's context menu (Copy, Select All) speaks the language where
    // Debian ships Qt's catalogue for it, and stays English without ours.
    void qtCatalogue_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::addRow("sv") << "sv_SE" << true;
        QTest::addRow("de") << "de_DE" << true;
        QTest::addRow("ar") << "ar_EG" << true;
        QTest::addRow("ja") << "ja_JP" << true;
        QTest::addRow("en") << "en_US" << false;
        // Debian ships Qt's Finnish, but a window without our catalogue keeps
        // Qt's texts English too rather than mixing two languages.
        QTest::addRow("fi") << "fi_FI" << false;
    }
    void qtCatalogue()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        const QStringList english = ContextMenu();
        QVERIFY(english.contains(QStringLiteral("Select All")));
        InstallTranslations(*qApp, QLocale(locale));
        const QStringList shown = ContextMenu();
        QCOMPARE(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (translated)
                QVERIFY2(shown[i] != english[i], qPrintable(shown[i]));
            else
                QCOMPARE(shown[i], english[i]);
        }
    }

    // The language the programs take from the environment: run by ctest
    // under each setting it names (tests/common/CMakeLists.txt).
    void systemLocale()
    {
        const QString expected = qEnvironmentVariable("QUORVEL_EXPECTED_HINT");
        if (expected.isEmpty())
            QSKIP("run by ctest with a language in the environment");
        InstallTranslations(*qApp);
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39), expected);
    }

    // Arabic lays the windows out right to left, and the next language back
    // left to right again.
    void layoutDirection_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addRow("ar") << "ar_EG" << Qt::RightToLeft;
        QTest::addRow("ja") << "ja_JP" << Qt::LeftToRight;
        QTest::addRow("fi: no catalogue") << "fi_FI" << Qt::LeftToRight;
    }
    void layoutDirection()
    {
        QFETCH(QString, locale);
        QFETCH(Qt::LayoutDirection, direction);
        InstallTranslations(*qApp, QLocale(QStringLiteral("ar")));
        InstallTranslations(*qApp, QLocale(locale));
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
    }

    // A second call replaces the first language rather than stacking on it.
    void replacesEarlierLanguage()
    {
        InstallTranslations(*qApp, QLocale(QStringLiteral("de")));
        InstallTranslations(*qApp, QLocale(QStringLiteral("sv")));
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39),
                 QStringLiteral("cirka 39 bitar entropi"));
        InstallTranslations(*qApp, QLocale(QStringLiteral("fi")));
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39),
                 QStringLiteral("about 39 bits of entropy"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
