// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/application.h"
#include "generate/main.h"
#include "window/program.h"

// Picks the application and window types for RunWindowProgram, whose result becomes the process's
// exit code.
int main(int argc, char *argv[])
{
    return RunWindowProgram<generate::GenerateApplication, generate::TfrmMain>(
        argc, argv, QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION));
}
