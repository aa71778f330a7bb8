// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QWidget>

// The floor for start-up time and memory: an empty Qt Widgets window of the
// same size, with nothing of the password generator in it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(326, 239);
    window.show();
    return app.exec();
}
