// SPDX-License-Identifier: GPL-3.0-or-later
#include FORM_HEADER

#include <QApplication>
#include <QWidget>

// The floor a window is measured against: its edition's own form as the form
// editor leaves it, shown in a bare QApplication with Qt's default style and
// font, and none of the project's code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    FORM_CLASS form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}
