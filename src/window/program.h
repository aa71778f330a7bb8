// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/nondumpable.h"

#include <QString>

class QApplication;
class QWidget;

// What either window program does around its one window.

// The name, version and desktop entry the desktop shows for the program (the
// entry ties the window to its icon there) and the desktop's language.
void SetUpApplication(QApplication &app, const QString &desktopName, const QString &version);

// Shows the window and runs the event loop until it closes, then hands the
// password on the clipboard over, which would otherwise end with the program;
// the window is off the screen while the hand-over runs.
int RunWindow(QApplication &app, QWidget &window);

// A window program's whole run: its process closed to inspection before it
// could hold a password, then its application object and its one window.
template<typename Application, typename Window>
int RunWindowProgram(int argc, char *argv[], const QString &desktopName, const QString &version)
{
    MakeNonDumpable();
    Application app(argc, argv);
    SetUpApplication(app, desktopName, version);
    Window window;
    return RunWindow(app, window);
}
