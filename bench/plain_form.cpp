// SPDX-License-Identifier: GPL-3.0-or-later
#include FORM_HEADER

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

// The floor a window is measured against: its edition's own form as the form
// editor leaves it, shown in a bare QApplication with Qt's default style and
// font, and none of the project's code. In another language it speaks it
// with the windows' own catalogue (built in, as in the windows) and Qt's, as
// any translated Qt program installs them.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator own;
    QTranslator qt;
    if (own.load(QLocale(), QStringLiteral("quorvel"), QStringLiteral("_"),
                 QStringLiteral(":/i18n"))) {
        QApplication::installTranslator(&own);
        if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qt);
    }
    QWidget window;
    FORM_CLASS form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}
