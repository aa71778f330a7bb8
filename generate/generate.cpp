// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"
#include "application.h"
#include "clipboardhandover.h"
#include "main.h"
#include "nondumpable.h"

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
    GenerateApplication app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Quorvel!"));
    app.setApplicationVersion(QStringLiteral(GENERATE_FILE_VERSION));
    app.setDesktopFileName(QStringLiteral("generate"));

    TfrmMain frmMain;
    frmMain.show();
    SetApplicationIconLater(QStringLiteral("generate"));
    const int exitCode = app.exec();
    // The password on the clipboard would end with the program.
    HandOverClipboard(*app.clipboard());
    return exitCode;
}
