// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// Installs on the application the windows' catalogue for the first of the
// locale's languages that has one (QLocale::system() follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG), and Qt's own catalogue for that language
// where the system has it, so Qt's texts such as a box's context menu speak
// it too. English, or no language with a catalogue before it, leaves the
// source texts: the window exactly as written. Catalogues a previous call
// installed are removed first.
void InstallTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());

// The languages a catalogue is built in for ("de", "sv").
QStringList ShippedLanguages();
