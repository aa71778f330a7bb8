// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

// The build compiles the catalogues into the programs (see CMakeLists.txt).
const QString CatalogueDir = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("quorvel");
// Marks the translators installed here, so a later call finds them.
const QString InstalledMark = QStringLiteral("quorvel-translation");
// The source's language: no catalogue, the texts as written.
const QString English = QStringLiteral("en");
// Of a language's catalogues for several regions, the one a region without
// its own takes: Portuguese outside Brazil is written as in Portugal, and "pt"
// alone is Portugal's, as the desktops' own "pt" catalogues are.
const QStringList RegionDefaults = { QStringLiteral("pt_PT") };

// Installs the translator if it loaded; otherwise it is gone.
bool Install(QCoreApplication &app, bool (*load)(QTranslator &, const QString &),
             const QString &catalogue)
{
    auto *translator = new QTranslator(&app);
    translator->setObjectName(InstalledMark);
    if (load(*translator, catalogue) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

bool LoadOurs(QTranslator &translator, const QString &catalogue)
{
    return translator.load(CatalogueName + u'_' + catalogue, CatalogueDir);
}

// Qt's catalogue: qtbase where Debian ships it, otherwise the older qt
// catalogue, which for some languages (Swedish on Debian 12) is the only one
// and for others loads qtbase's.
bool LoadQtBase(QTranslator &translator, const QString &catalogue)
{
    return translator.load(QLocale(catalogue), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadQt(QTranslator &translator, const QString &catalogue)
{
    return translator.load(QLocale(catalogue), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

// QLocale::system() reads these too, but drops a locale's modifier (Qt 6.4
// and 6.8): "sr_RS@latin" would read as Serbian in its default Cyrillic.
QStringList DesktopLanguages()
{
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            languages.append(locale);
            break;
        }
    }
    return languages;
}

QString CatalogueFor(const QString &name, const QStringList &shipped)
{
    // language[_TERRITORY][.codeset][@modifier], or a tag such as "zh-Hant-HK".
    const qsizetype at = name.indexOf(u'@');
    const QString modifier = at < 0 ? QString() : name.mid(at + 1);
    QString tag = name.left(at).section(u'.', 0, 0);
    tag.replace(u'-', u'_');
    if (tag == u"C" || tag == u"POSIX")
        return English;
    const QLocale locale(tag);
    if (locale.language() == QLocale::C) // no language Qt knows
        return {};
    if (locale.language() == QLocale::English)
        return English;
    QLocale::Language language = locale.language();
    // Nynorsk and Bokmål are Norwegian's two written standards, and every
    // Norwegian school teaches both.
    if (language == QLocale::NorwegianNynorsk)
        language = QLocale::NorwegianBokmal;
    QLocale::Script script = locale.script();
    if (modifier == u"latin")
        script = QLocale::LatinScript;
    else if (modifier == u"cyrillic")
        script = QLocale::CyrillicScript;
    // A territory is two letters or three digits after the language; a script
    // ("Hant") is four letters.
    const QStringList parts = tag.split(u'_');
    const bool territoryNamed = std::any_of(parts.begin() + 1, parts.end(), [](const QString &p) {
        return p.size() == 2 || p.size() == 3;
    });
    QString nearest;
    for (const QString &catalogue : shipped) {
        const QLocale its(catalogue);
        if (its.language() != language || its.script() != script)
            continue;
        if (territoryNamed && its.territory() == locale.territory())
            return catalogue;
        if (nearest.isEmpty() || RegionDefaults.contains(catalogue))
            nearest = catalogue;
    }
    return nearest;
}

QString InstallTranslations(QCoreApplication &app, const QStringList &languages)
{
    for (QTranslator *installed : app.findChildren<QTranslator *>(InstalledMark)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Language by language in the user's order, so that English before a
    // language with a catalogue keeps the window English.
    const QStringList shipped = ShippedLanguages();
    for (const QString &name : languages) {
        const QString catalogue = CatalogueFor(name, shipped);
        if (catalogue == English)
            return English;
        if (catalogue.isEmpty() || !Install(app, LoadOurs, catalogue))
            continue;
        if (!Install(app, LoadQtBase, catalogue))
            Install(app, LoadQt, catalogue);
        return catalogue;
    }
    return English;
}

QStringList ShippedLanguages()
{
    QStringList languages;
    const QString prefix = CatalogueName + QLatin1Char('_');
    for (const QString &file : QDir(CatalogueDir).entryList({ prefix + QStringLiteral("*.qm") }))
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}
