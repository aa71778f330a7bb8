// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program.h"

#include "clipboard/clipboardhandover.h"
#include "translations/translations.h"
#include "window/appicon.h"

#include <QApplication>
#include <QWidget>
#include <QtPlugin>

// PNG files read by name go straight to Qt's own reader: window/pngreader.cpp.
Q_IMPORT_PLUGIN(PngReaderPlugin)

void SetUpApplication(QApplication &app, const QString &desktopName, const QString &version)
{
    InstallTranslations(app);
    app.setApplicationDisplayName(QStringLiteral("Quorvel!"));
    app.setApplicationVersion(version);
    app.setDesktopFileName(desktopName);
}

int RunWindow(QApplication &app, QWidget &window)
{
    window.show();
    SetApplicationIconLater(app.desktopFileName());
    const int exitCode = app.exec();
    HandOverClipboard(*app.clipboard());
    return exitCode;
}
