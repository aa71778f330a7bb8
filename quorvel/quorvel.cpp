#include "frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel!"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Ties the window to its desktop entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));

    TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
