#include <QApplication>
#include <QWidget>

// Stand-in until the window lands.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvel!"));
    window.show();
    return app.exec();
}
