// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-keeper: serves a closed window's password on the clipboard until
// another program takes the clipboard, then ends. HandOverClipboard starts it
// with the password on its stdin (clipboardhandover.h says why).

#include "secretclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads stdin to its end; more than a window ever sends counts as nothing.
std::size_t ReadPassword(std::array<char, PIPE_BUF + 1> &buffer)
{
    std::size_t size = 0;
    while (size < buffer.size()) {
        const ssize_t got = read(STDIN_FILENO, buffer.data() + size, buffer.size() - size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        size += std::size_t(got);
    }
    return size > PIPE_BUF ? 0 : size;
}

} // namespace

int main(int argc, char *argv[])
{
    std::array<char, PIPE_BUF + 1> buffer {};
    const std::size_t size = ReadPassword(buffer);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    close(devNull);
    if (size == 0 || qEnvironmentVariableIsEmpty("DISPLAY")) {
        explicit_bzero(buffer.data(), buffer.size());
        return 0;
    }
    QString password = QString::fromUtf8(buffer.data(), qsizetype(size));
    explicit_bzero(buffer.data(), buffer.size());

    // X11 itself, or XWayland on a Wayland desktop, which carries the X
    // clipboard over to its own: on Wayland proper only a focused window may
    // set the clipboard, and the keeper has no window.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Not a member of the desktop session, so it is never restored at login.
    qunsetenv("SESSION_MANAGER");
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    PutSecretOnClipboard(*clipboard, password);
    // The clipboard's copy is now the only one.
    password = QString();
    if (!clipboard->ownsClipboard())
        return 0;

    // X11 tells the owner when another program takes the selection.
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    return app.exec();
}
