// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program.h"

#include "clipboard/clipboardhandover.h"
#include "translations/translations.h"
#include "window/appicon.h"
#include "window/captiondirectionstyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtPlugin>

// PNG files read by name go straight to Qt's own reader: window/pngreader.cpp.
Q_IMPORT_PLUGIN(PngReaderPlugin)

namespace {

// QGuiApplication lays the windows out right to left when the catalogues give
// this text as "RTL", and looks it up again whenever they change; ours give it
// in every language, so a window mirrors without Qt's own catalogue installed.
//: "RTL" in a language written right to left, "LTR" in any other.
[[maybe_unused]] const char *const LayoutDirectionText
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

void SetUpApplication(QApplication &app, const QString &desktopName, const QString &version)
{
    InstallTranslations(app);
    if (QApplication::isRightToLeft()) {
        if (QStyle *style = QStyleFactory::create(QApplication::style()->name()))
            QApplication::setStyle(new CaptionDirectionStyle(style));
    }
    app.setApplicationDisplayName(QStringLiteral("Quorvel!"));
    app.setApplicationVersion(version);
    app.setDesktopFileName(desktopName);
}

int RunWindow(QApplication &app, QWidget &window)
{
    window.show();
    SetApplicationIconLater(app.desktopFileName());
    const int exitCode = app.exec();
    HandOverClipboard(*app.clipboard());
    return exitCode;
}
