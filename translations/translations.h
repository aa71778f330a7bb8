// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QCoreApplication;

// The desktop's languages in its order, as a session sets them: LANGUAGE's
// list ("pt_PT:pt"), then the locale of LC_ALL, LC_MESSAGES or LANG, the first
// one set ("sr_RS.UTF-8@latin").
QStringList DesktopLanguages();

// The catalogue of those shipped that a language name gives ("pt_PT" for
// "pt", "zh_TW" for "zh_HK.UTF-8"), "en" for English or the C locale, whose
// texts are the source's, and an empty string for a language with none.
// A catalogue must be in the name's language and script: another region's
// serves ("de" for "de_AT"), another script never ("sr@latin" gets none).
QString CatalogueFor(const QString &name, const QStringList &shipped);

// Installs on the application the windows' catalogue for the first of the
// languages that has one, and Qt's own catalogue for that language where the
// system has it, so Qt's texts such as a box's context menu speak it too.
// English, or no language with a catalogue before it, leaves the source
// texts: the window exactly as written. Catalogues a previous call installed
// are removed first. Returns the catalogue installed, or "en".
QString InstallTranslations(QCoreApplication &app,
                            const QStringList &languages = DesktopLanguages());

// The languages a catalogue is built in for ("de", "sv").
QStringList ShippedLanguages();
