// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives the application's windows the icon called name: the PNGs that
// add_window_icon() in window/CMakeLists.txt draws from its SVG at build time
// and builds in under ":/icons/<name>/", so no SVG code is loaded. The icon
// is set once the event loop runs, as the window's first picture does not
// need it.
void SetApplicationIconLater(const QString &name);
