// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/clipboardhandover.h"
#include "generate/application.h"
#include "generate/main.h"
#include "process/nondumpable.h"
#include "translations/translations.h"
#include "window/appicon.h"

#include <QtPlugin>

// PNG files read by name go straight to Qt's own reader: common/pngreader.cpp.
Q_IMPORT_PLUGIN(PngReaderPlugin)

namespace {

// The version information the program carries, kept in the binary where
// `strings` finds it.
[[gnu::used]] const char VersionInfo[]
    = "FileDescription: " GENERATE_DESCRIPTION "; FileVersion: " GENERATE_FILE_VERSION
      "; ProductVersion: " GENERATE_PRODUCT_VERSION;

} // namespace

int main(int argc, char *argv[])
{
    MakeNonDumpable();
    generate::GenerateApplication app(argc, argv);
    InstallTranslations(app);
    app.setApplicationDisplayName(QStringLiteral("Quorvel!"));
    app.setApplicationVersion(QStringLiteral(GENERATE_FILE_VERSION));
    app.setDesktopFileName(QStringLiteral("generate"));

    generate::TfrmMain frmMain;
    frmMain.show();
    SetApplicationIconLater(QStringLiteral("generate"));
    const int exitCode = app.exec();
    // The password on the clipboard would end with the program.
    HandOverClipboard(*app.clipboard());
    return exitCode;
}
