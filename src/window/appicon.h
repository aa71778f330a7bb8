// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives the application's windows the icon called name: the PNG pictures that
// add_window_icon() in common/CMakeLists.txt draws from its SVG at build time
// and builds in under ":/icons/<name>/". Read by Qt's own PNG reader (with
// PngReaderPlugin built in), they load no SVG or other image code into the
// window's process. The icon is set once the event loop runs, as the window's
// first picture does not need it.
void SetApplicationIconLater(const QString &name);
