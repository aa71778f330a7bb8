// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;
class QWidget;

// What either window program does around its one window, once its process is
// closed to inspection and its application object exists.

// The name, version and desktop entry the desktop shows for the program (the
// entry ties the window to its icon there), the desktop's language, and its
// style with group box frames drawn without helper threads
// (window/stripedframestyle.h).
void SetUpApplication(QApplication &app, const QString &desktopName, const QString &version);

// Shows the window and runs the event loop until it closes, then hands the
// password on the clipboard over, which would otherwise end with the program.
int RunWindowProgram(QApplication &app, QWidget &window);
