// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/application.h"
#include "generate/main.h"
#include "process/nondumpable.h"
#include "window/program.h"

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
    SetUpApplication(app, QStringLiteral("generate"), QStringLiteral(GENERATE_FILE_VERSION));
    generate::TfrmMain frmMain;
    return RunWindowProgram(app, frmMain);
}
