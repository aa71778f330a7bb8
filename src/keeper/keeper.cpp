// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-keeper: serves a closed window's password on the clipboard until
// another program takes the clipboard, then ends. HandOverClipboard starts it
// with the password on its stdin (clipboardhandover.h says why). Its stdout is
// a pipe the window watches and nothing writes to: when the keeper ends, the
// window knows that nobody will take its copy over.

#include "clipboard/secretclipboard.h"
#include "core/wipe.h"
#include "keeper/waylandclipboard.h"
#include "process/nondumpable.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <xcb/xcb.h>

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

// Notes whether any program has asked the X clipboard's owner for its data.
class RequestWatch : public QAbstractNativeEventFilter
{
public:
    bool asked = false;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t"
            && (static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f)
                == XCB_SELECTION_REQUEST)
            asked = true;
        return false;
    }
};

// GNOME asks within milliseconds; this leaves room for a loaded machine.
constexpr int CarriedOverWithinMs = 5000;

// The password from the window's pipe, with stdin then let go, so the keeper
// holds no pipe of the window's; nothing when there is none or no display.
std::optional<QString> TakePassword(bool wayland)
{
    std::array<char, PIPE_BUF + 1> buffer {};
    const std::size_t size = ReadPassword(buffer);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    close(devNull);
    std::optional<QString> password;
    if (size != 0 && (wayland || !qEnvironmentVariableIsEmpty("DISPLAY")))
        password = QString::fromUtf8(buffer.data(), qsizetype(size));
    Wipe(buffer);
    return password;
}

// Natively where the compositor lets a program without a window set the
// clipboard; it carries the copy to its X11 programs itself. True when that
// serving has ended, or there is no X11 side to serve instead.
bool ServedOnWayland(const QString &password)
{
    const std::unique_ptr<QMimeData> data(SecretMimeData(password));
    return ServeWaylandClipboard(*data) == WaylandServing::Ended
        || qEnvironmentVariableIsEmpty("DISPLAY");
}

// X11 itself, or XWayland on a Wayland desktop that carries the X clipboard
// over to its own (GNOME's does), until another program takes the selection.
int ServeOnX11(int &argc, char **argv, QString &password, bool wayland)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Not a member of the desktop session, so it is never restored at login.
    qunsetenv("SESSION_MANAGER");
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    PutSecretOnClipboard(*clipboard, password);
    // The clipboard's copy is now the only one.
    Wipe(password);
    if (!clipboard->ownsClipboard())
        return 0;

    // X11 tells the owner when another program takes the selection.
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    // A Wayland desktop that carries the X clipboard over to its own asks
    // for it at once. One that does not (a wlroots desktop whose XWayland
    // has no seat yet) would leave the keeper serving X11 programs alone,
    // past the next Wayland copy, so it ends rather than linger.
    RequestWatch watch;
    if (wayland) {
        app.installNativeEventFilter(&watch);
        QTimer::singleShot(CarriedOverWithinMs, &app, [&watch] {
            if (!watch.asked)
                QCoreApplication::quit();
        });
    }
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    MakeNonDumpable();
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    std::optional<QString> password = TakePassword(wayland);
    if (!password)
        return 0;
    if (wayland && ServedOnWayland(*password))
        return 0;
    return ServeOnX11(argc, argv, *password, wayland);
}
