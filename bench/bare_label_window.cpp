// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QWidget>

// The bare window with a single text label: text needs fonts loaded and
// glyphs drawn, which an empty window never does, so this shows how much of a
// real window's cost is text alone.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window with a label"));
    window.setFixedSize(326, 239);
    QLabel label(QStringLiteral("Password length:"), &window);
    label.move(8, 8);
    window.show();
    return app.exec();
}
