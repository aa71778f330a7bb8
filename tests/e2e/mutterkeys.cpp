// SPDX-License-Identifier: GPL-3.0-or-later
// Types keys into a headless mutter through its remote-desktop D-Bus API,
// for the end-to-end tests: mutter has no virtual-keyboard protocol, and its
// session (with the seat's keyboard) lasts only as long as the caller's bus
// connection, so this program holds it. Each line on stdin is one chord of X
// keysyms in hex, pressed in order and released in reverse ("ffe9 ffc1" is
// Alt+F4); every line is answered with "ok" once sent, or "failed". Prints
// "ready" when the keyboard exists.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

bool Press(QDBusInterface &session, const QStringList &keysyms)
{
    const auto send = [&](const QString &keysym, bool down) {
        bool ok = false;
        const uint value = keysym.toUInt(&ok, 16);
        return ok
            && session.call(QStringLiteral("NotifyKeyboardKeysym"), value, down).type()
            == QDBusMessage::ReplyMessage;
    };
    bool sent = true;
    for (const QString &keysym : keysyms)
        sent = send(keysym, true) && sent;
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it)
        sent = send(*it, false) && sent;
    return sent;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusInterface desktop(Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), Service);
    const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
    if (!path.isValid()) {
        std::fprintf(stderr, "mutterkeys: no remote-desktop session: %s\n",
                     qPrintable(path.error().message()));
        return 1;
    }
    QDBusInterface session(Service, path.value().path(), Service + QStringLiteral(".Session"));
    if (session.call(QStringLiteral("Start")).type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "mutterkeys: the session did not start\n");
        return 1;
    }
    // The first key after the session starts can be lost.
    Press(session, { QStringLiteral("ffe1") });
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList keysyms
            = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::cout << (Press(session, keysyms) ? "ok" : "failed") << std::endl;
    }
    session.call(QStringLiteral("Stop"));
    return 0;
}
