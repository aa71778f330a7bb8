// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/nondumpable.h"
#include "quorvel/frmmain.h"
#include "window/program.h"

#include <QApplication>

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
    SetUpApplication(app, QStringLiteral("quorvel"), QStringLiteral(QUORVEL_VERSION));
    quorvel::TfrmMain frmMain;
    return RunWindowProgram(app, frmMain);
}
