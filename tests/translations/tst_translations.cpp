// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strength.h"
#include "translations/translations.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Two numbers whose plural forms a language writes alike on purpose.
struct AlikeForms
{
    QString language;
    int first = 0;
    int second = 0;
};

// A plural text of the catalogues, from the least number the programs show
// it with.
struct PluralText
{
    const char *context;
    const char *source;
    int from;
    QList<AlikeForms> alike;
};

const QList<PluralText> PluralTexts = {
    // DescribeStrength has texts of their own for 0 and 1 bits.
    { "Strength",
      "about %n bits of entropy",
      2,
      // After "about" (około, около, близько) the noun takes the genitive,
      // whose plural is one form for 2 bits as for 5.
      { { QStringLiteral("pl"), 2, 5 },
        { QStringLiteral("ru"), 2, 5 },
        { QStringLiteral("uk"), 2, 5 } } },
};

// Every plural form of every language's rules comes again below this: beyond
// a few small numbers they go by the last one or two digits.
constexpr int PluralsUpTo = 1000;

// The plural texts of a catalogue as "context: source".
QStringList PluralSources(const QString &language)
{
    QFile file(QStringLiteral(QUORVEL_CATALOGUES "/quorvel_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return { file.errorString() };
    QXmlStreamReader xml(&file);
    QString context;
    QStringList sources;
    bool numerus = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        else if (xml.name() == u"source" && numerus)
            sources.append(QStringLiteral("%1: %2").arg(context, xml.readElementText()));
    }
    return sources;
}

} // namespace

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
    void cleanup() { InstallTranslations(*qApp, { QStringLiteral("C") }); }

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
        QTest::addRow("hr, 39: no catalogue") << "hr_HR" << 39.3 << "about 39 bits of entropy";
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
        // Serbian: 1 and 21 bit, 2 to 4 bita, and 0, 5 to 20 and 25 bitova,
        // after "about" as alone.
        QTest::addRow("sr, 0") << "sr_RS" << 0.0 << "0 битова ентропије";
        QTest::addRow("sr, 1") << "sr_RS" << 1.0 << "око 1 бит ентропије";
        QTest::addRow("sr, 2") << "sr_RS" << 2.0 << "око 2 бита ентропије";
        QTest::addRow("sr, 5") << "sr_RS" << 5.0 << "око 5 битова ентропије";
        QTest::addRow("sr, 12") << "sr_RS" << 12.0 << "око 12 битова ентропије";
        QTest::addRow("sr, 21") << "sr_RS" << 21.0 << "око 21 бит ентропије";
        QTest::addRow("sr, 39") << "sr_RS" << 39.3 << "око 39 битова ентропије";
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
        QTest::addRow("cs, 2") << "cs_CZ" << 2.0 << "přibližně 2 bity entropie";
        QTest::addRow("cs, 5") << "cs_CZ" << 5.0 << "přibližně 5 bitů entropie";
        QTest::addRow("lt, 21") << "lt_LT" << 21.0 << "maždaug 21 bitas entropijos";
        QTest::addRow("lt, 12") << "lt_LT" << 12.0 << "maždaug 12 bitų entropijos";
        // Four forms: by the last two digits, 01, 02, 03 and 04, the rest.
        QTest::addRow("sl, 101") << "sl_SI" << 101.0 << "približno 101 bit entropije";
        QTest::addRow("sl, 102") << "sl_SI" << 102.0 << "približno 102 bita entropije";
        QTest::addRow("sl, 3") << "sl_SI" << 3.0 << "približno 3 biti entropije";
        QTest::addRow("sl, 39") << "sl_SI" << 39.3 << "približno 39 bitov entropije";
        // From 20, "de" before the noun; 102 is back to its tens' form.
        QTest::addRow("ro, 19") << "ro_RO" << 19.0 << "aproximativ 19 biți de entropie";
        QTest::addRow("ro, 20") << "ro_RO" << 20.0 << "aproximativ 20 de biți de entropie";
        QTest::addRow("ro, 102") << "ro_RO" << 102.0 << "aproximativ 102 biți de entropie";
        QTest::addRow("he, 2") << "he_IL" << 2.0 << "אנטרופיה של כ־2 סיביות";
        // Persian and Hindi keep the digits 0 to 9 the length box shows.
        QTest::addRow("fa, 39") << "fa_IR" << 39.3 << "حدود 39 بیت آنتروپی";
        QTest::addRow("hi, 39") << "hi_IN" << 39.3 << "लगभग 39 बिट एन्ट्रॉपी";
        // One form.
        QTest::addRow("ja, 39") << "ja_JP" << 39.3 << "エントロピー約 39 ビット";
        QTest::addRow("zh_CN, 170") << "zh_CN" << 170.0 << "约 170 比特熵";
        QTest::addRow("ko, 39") << "ko_KR" << 39.3 << "엔트로피 약 39비트";
        QTest::addRow("th, 39") << "th_TH" << 39.3 << "เอนโทรปีประมาณ 39 บิต";
    }
    void strengthHint()
    {
        QFETCH(QString, locale);
        QFETCH(double, bits);
        QFETCH(QString, hint);
        InstallTranslations(*qApp, { locale });
        QCOMPARE(DescribeStrength(QStringLiteral("x"), bits), hint);
    }

    // The empty box's description counts its 0 bits as the other texts do.
    void emptyPassword_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hint");
        QTest::addRow("en") << "en_US"
                            << "An empty password: 0 bits of entropy";
        QTest::addRow("sr") << "sr_RS"
                            << "Празна лозинка: 0 битова ентропије";
    }
    void emptyPassword()
    {
        QFETCH(QString, locale);
        QFETCH(QString, hint);
        InstallTranslations(*qApp, { locale });
        QCOMPARE(DescribeStrength(QString(), 0), hint);
    }

    // Two numbers that take different plural forms of a language read
    // differently, unless the language writes those forms alike on purpose:
    // a form copied from another shows the wrong word for all its numbers.
    // Qt's own rules tell which form a number takes, through a catalogue
    // whose forms are their own indexes (CMakeLists.txt).
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : ShippedLanguages())
            QTest::addRow("%s", qPrintable(language)) << language;
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QTranslator forms;
        QTranslator catalogue;
        QVERIFY(forms.load(QStringLiteral(":/plurals/plurals_") + language));
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/quorvel_") + language));
        const auto formOf = [&forms](int n) {
            return forms.translate("Plurals", "%n", nullptr, n).toInt();
        };

        QStringList listed;
        for (const PluralText &text : PluralTexts)
            listed.append(QStringLiteral("%1: %2").arg(QString::fromUtf8(text.context),
                                                       QString::fromUtf8(text.source)));
        QCOMPARE(PluralSources(language), listed);

        QStringList faults;
        for (const PluralText &text : PluralTexts) {
            // Each form by the first number that takes it.
            QMap<int, int> firstOf;
            for (int n = PluralsUpTo; n >= text.from; --n)
                firstOf.insert(formOf(n), n);
            for (const AlikeForms &alike : text.alike)
                if (alike.language == language && formOf(alike.first) == formOf(alike.second))
                    faults.append(QStringLiteral("%1 and %2, listed as alike, take one form")
                                      .arg(alike.first)
                                      .arg(alike.second));
            const auto read = [&](int n) {
                return catalogue.translate(text.context, text.source, nullptr, n);
            };
            for (auto a = firstOf.cbegin(); a != firstOf.cend(); ++a) {
                for (auto b = std::next(a); b != firstOf.cend(); ++b) {
                    const bool onPurpose = std::any_of(
                        text.alike.begin(), text.alike.end(), [&](const AlikeForms &alike) {
                            const int x = formOf(alike.first);
                            const int y = formOf(alike.second);
                            return alike.language == language && std::min(x, y) == a.key()
                                && std::max(x, y) == b.key();
                        });
                    const QString first = read(a.value());
                    const QString second = read(b.value());
                    if ((first == second) != onPurpose)
                        faults.append(
                            QStringLiteral("%1 and %2 take different forms, read \"%3\" "
                                           "and \"%4\"%5")
                                .arg(a.value())
                                .arg(b.value())
                                .arg(first, second,
                                     onPurpose ? QStringLiteral(", listed as alike") : QString()));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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
        QTest::addRow("he") << "he_IL" << true;
        QTest::addRow("ko") << "ko_KR" << true;
        QTest::addRow("zh_HK: Traditional Chinese") << "zh_HK" << true;
        QTest::addRow("en") << "en_US" << false;
        // Debian ships Qt's Croatian, but a window without our catalogue keeps
        // Qt's texts English too rather than mixing two languages.
        QTest::addRow("hr") << "hr_HR" << false;
    }
    void qtCatalogue()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        const QStringList english = ContextMenu();
        QVERIFY(english.contains(QStringLiteral("Select All")));
        InstallTranslations(*qApp, { locale });
        const QStringList shown = ContextMenu();
        QCOMPARE(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (translated)
                QVERIFY2(shown[i] != english[i], qPrintable(shown[i]));
            else
                QCOMPARE(shown[i], english[i]);
        }
    }

    // The catalogue each language name gives, as LANGUAGE, LC_ALL,
    // LC_MESSAGES or LANG may write it: the region's own, else the nearest in
    // the same language and script, else none (docs/languages.md says why).
    void catalogueFor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("catalogue");
        QTest::addRow("sv") << "sv"
                            << "sv";
        QTest::addRow("codeset") << "de_DE.UTF-8"
                                 << "de";
        QTest::addRow("another region") << "de_AT.UTF-8"
                                        << "de";
        QTest::addRow("tag") << "zh-Hant-HK"
                             << "zh_TW";
        QTest::addRow("en") << "en_GB.UTF-8"
                            << "en";
        QTest::addRow("en with a modifier") << "en@quot"
                                            << "en";
        QTest::addRow("C") << "C.UTF-8"
                           << "en";
        QTest::addRow("POSIX") << "POSIX"
                               << "en";
        QTest::addRow("hr: no catalogue") << "hr_HR.UTF-8"
                                          << "";
        QTest::addRow("no language") << "xx_YY"
                                     << "";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("pt_BR") << "pt_BR.UTF-8"
                               << "pt_BR";
        QTest::addRow("pt_PT") << "pt_PT.UTF-8"
                               << "pt_PT";
        QTest::addRow("pt alone: Portugal's") << "pt"
                                              << "pt_PT";
        QTest::addRow("pt_AO: Portugal's") << "pt_AO.UTF-8"
                                           << "pt_PT";
        QTest::addRow("zh alone: Simplified") << "zh"
                                              << "zh_CN";
        QTest::addRow("zh_SG: Simplified") << "zh_SG.UTF-8"
                                           << "zh_CN";
        QTest::addRow("zh_HK: Traditional") << "zh_HK.UTF-8"
                                            << "zh_TW";
        QTest::addRow("zh_MO: Traditional") << "zh_MO"
                                            << "zh_TW";
        QTest::addRow("sr") << "sr_RS.UTF-8"
                            << "sr";
        QTest::addRow("sr@latin: no Latin catalogue") << "sr@latin"
                                                      << "";
        QTest::addRow("sr_RS@latin") << "sr_RS.UTF-8@latin"
                                     << "";
        QTest::addRow("sr_ME: written in Latin") << "sr_ME.UTF-8"
                                                 << "";
        QTest::addRow("sr-Latn") << "sr-Latn-RS"
                                 << "";
        QTest::addRow("nb") << "nb_NO.UTF-8"
                            << "nb";
        QTest::addRow("no: Bokmål") << "no_NO.UTF-8"
                                    << "nb";
        QTest::addRow("nn: Bokmål") << "nn_NO.UTF-8"
                                    << "nb";
        QTest::addRow("iw: Hebrew's old code") << "iw_IL"
                                               << "he";
        QTest::addRow("ca@valencia") << "ca_ES.UTF-8@valencia"
                                     << "ca";
    }
    void catalogueFor()
    {
        QFETCH(QString, name);
        QFETCH(QString, catalogue);
        QCOMPARE(CatalogueFor(name, ShippedLanguages()), catalogue);
    }

    // The language the programs take from the environment, and that its
    // catalogue is the one in use: run by ctest under each setting it names
    // (tests/translations/CMakeLists.txt).
    void systemLocale()
    {
        const QString expected = qEnvironmentVariable("QUORVEL_EXPECTED_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("run by ctest with a language in the environment");
        const QString english = DescribeStrength(QStringLiteral("x"), 39);
        QCOMPARE(InstallTranslations(*qApp), expected);
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39) != english,
                 expected != QLatin1String("en"));
    }

    // Arabic, Persian and Hebrew lay the windows out right to left, every
    // other language left to right, each straight after the other direction.
    void layoutDirection_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QStringList rightToLeft { "ar", "fa", "he" };
        for (const QString &language : ShippedLanguages())
            QTest::addRow("%s", qPrintable(language))
                << language << (rightToLeft.contains(language) ? Qt::RightToLeft : Qt::LeftToRight);
        QTest::addRow("hr: no catalogue") << "hr_HR" << Qt::LeftToRight;
    }
    void layoutDirection()
    {
        QFETCH(QString, locale);
        QFETCH(Qt::LayoutDirection, direction);
        const bool leftToRight = direction == Qt::LeftToRight;
        InstallTranslations(*qApp, { QString::fromLatin1(leftToRight ? "he" : "sv") });
        QCOMPARE(QGuiApplication::layoutDirection() == Qt::LeftToRight, !leftToRight);
        InstallTranslations(*qApp, { locale });
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
    }

    // A second call replaces the first language rather than stacking on it,
    // and a list is followed down to its first language with a catalogue.
    void replacesEarlierLanguage()
    {
        QCOMPARE(InstallTranslations(*qApp, { QStringLiteral("de") }), QStringLiteral("de"));
        QCOMPARE(InstallTranslations(*qApp, { QStringLiteral("hr"), QStringLiteral("sv") }),
                 QStringLiteral("sv"));
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39),
                 QStringLiteral("cirka 39 bitar entropi"));
        QCOMPARE(InstallTranslations(*qApp, { QStringLiteral("hr") }), QStringLiteral("en"));
        QCOMPARE(DescribeStrength(QStringLiteral("x"), 39),
                 QStringLiteral("about 39 bits of entropy"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
