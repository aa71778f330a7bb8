// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/clipboardhandover.h"
#include "process/nondumpable.h"
#include "quorvel/frmmain.h"
#include "translations/translations.h"
#include "window/appicon.h"

#include <QApplication>
#include <QtPlugin>

// PNG files read by name go straight to Qt's own reader: common/pngreader.cpp.
Q_IMPORT_PLUGIN(PngReaderPlugin)

namespace {

// The version information the program carries, kept in the binary where
// `strings` finds it.
[[gnu::used]] const char VersionInfo[]
    = "FileDescription: " QUORVEL_DESCRIPTION "; FileVersion: " QUORVEL_VERSION
      "; ProductVersion: " QUORVEL_VERSION;

} // namespace

int main(int argc, char *argv[])
{
    MakeNonDumpable();
    QApplication app(argc, argv);
    InstallTranslations(app);
    app.setApplicationDisplayName(QStringLiteral("Quorvel!"));
    app.setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Ties the window to its desktop entry, and so to its icon.
    app.setDesktopFileName(QStringLiteral("quorvel"));

    quorvel::TfrmMain frmMain;
    frmMain.show();
    SetApplicationIconLater(QStringLiteral("quorvel"));
    const int exitCode = app.exec();
    // The password on the clipboard would end with the program.
    HandOverClipboard(*app.clipboard());
    return exitCode;
}
