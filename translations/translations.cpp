// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The build compiles the catalogues into the programs (see CMakeLists.txt).
const QString CatalogueDir = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("quorvel");
// Marks the translators installed here, so a later call finds them.
const QString InstalledMark = QStringLiteral("quorvel-translation");

bool Install(QCoreApplication &app, const QLocale &language, const QString &name,
             const QString &dir)
{
    auto *translator = new QTranslator(&app);
    translator->setObjectName(InstalledMark);
    if (translator->load(language, name, QStringLiteral("_"), dir)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void InstallTranslations(QCoreApplication &app, const QLocale &locale)
{
    for (QTranslator *installed : app.findChildren<QTranslator *>(InstalledMark)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Language by language in the user's order, so that English before a
    // language with a catalogue keeps the window English.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (!Install(app, language, CatalogueName, CatalogueDir))
            continue;
        // Qt's catalogue: qtbase where Debian ships it, otherwise the older
        // qt catalogue, which for some languages (Swedish on Debian 12) is the
        // only one and for others loads qtbase's.
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!Install(app, language, QStringLiteral("qtbase"), qtDir))
            Install(app, language, QStringLiteral("qt"), qtDir);
        return;
    }
}

QStringList ShippedLanguages()
{
    QStringList languages;
    const QString prefix = CatalogueName + QLatin1Char('_');
    for (const QString &file : QDir(CatalogueDir).entryList({ prefix + QStringLiteral("*.qm") }))
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}
