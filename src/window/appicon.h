// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives the application's windows the icon called name, from the icon theme
// when it is installed, else from the copy built in at ":/icons/<name>.svg".
// It is set once the event loop runs: drawing an SVG icon at four sizes costs
// more than showing the window, so it waits until the window is up.
void SetApplicationIconLater(const QString &name);
