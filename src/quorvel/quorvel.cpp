// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/frmmain.h"
#include "window/program.h"

#include <QApplication>

// Runs the form as a window program and returns RunWindowProgram's result as the exit status.
int main(int argc, char *argv[])
{
    return RunWindowProgram<QApplication, quorvel::TfrmMain>(
        argc, argv, QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION));
}
