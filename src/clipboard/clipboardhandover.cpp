// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/clipboardhandover.h"

#include "clipboard/secretclipboard.h"
#include "core/wipe.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace {

// Installed, the keeper sits in libexec, out of the user's PATH; in the build
// tree it sits beside the windows.
QByteArray KeeperPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         { dir + QStringLiteral("/" QUORVEL_KEEPER_FROM_BINDIR "/" QUORVEL_KEEPER),
           dir + QStringLiteral("/" QUORVEL_KEEPER) }) {
        const QByteArray path = QFile::encodeName(candidate);
        if (access(path.constData(), X_OK) == 0)
            return path;
    }
    return {};
}

// The password goes through a pipe on the keeper's stdin, never its command
// line or environment, which other processes of the user can read. The
// keeper's stdout is a second pipe, which the window watches: its end means
// the keeper has gone. Returns that pipe's read end, or -1 when no keeper
// started.
int StartKeeper(const QByteArray &program, const QByteArray &secret)
{
    // Up to PIPE_BUF bytes fit an empty pipe in one write that cannot block,
    // so the password is written before the keeper exists: no waiting on it,
    // and no SIGPIPE if it fails to start.
    if (secret.size() > PIPE_BUF)
        return -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const bool written = write(fds[1], secret.constData(), secret.size()) == secret.size();
    close(fds[1]);
    int gone[2];
    if (!written || pipe2(gone, O_CLOEXEC) != 0) {
        close(fds[0]);
        return -1;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, gone[1], STDOUT_FILENO);
    // Nothing of the keeper reaches the terminal, and it holds neither the
    // terminal's output nor a caller's pipe open after the window has gone.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nor does it keep the window's working folder busy.
    posix_spawn_file_actions_addchdir_np(&actions, "/");

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session: closing the terminal or Ctrl+C there does not end it.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    QByteArray name = program;
    char *argv[] = { name.data(), nullptr };
    pid_t pid = 0;
    const bool started
        = posix_spawn(&pid, program.constData(), &actions, &attributes, argv, environ) == 0;

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    close(gone[1]);
    if (!started) {
        close(gone[0]);
        return -1;
    }
    return gone[0];
}

// A keeper that never takes over (a broken one, or a desktop that hands its
// copy to nobody) must not keep the hidden window alive.
constexpr int TakenOverWithinMs = 2000;

// Serves paste requests until the keeper's copy replaces ours (X11 tells the
// old owner; a Wayland compositor cancels its copy), the keeper ends, or the
// bound passes. Ending at once would leave a paste in that moment unanswered,
// or nobody to answer it.
void ServeUntilTakenOver(QClipboard &clipboard, int keeperGone)
{
    QEventLoop serving;
    QObject::connect(&clipboard, &QClipboard::changed, &serving,
                     [&clipboard, &serving](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !clipboard.ownsClipboard())
                             serving.quit();
                     });
    QSocketNotifier gone(keeperGone, QSocketNotifier::Read);
    QObject::connect(&gone, &QSocketNotifier::activated, &serving, &QEventLoop::quit);
    QTimer::singleShot(TakenOverWithinMs, &serving, &QEventLoop::quit);
    if (clipboard.ownsClipboard())
        serving.exec();
}

} // namespace

std::optional<QString> PasswordToHandOver(const ClipboardAtClose &state)
{
    // Offscreen and other platforms have no clipboard beyond the process.
    const bool desktop = state.platform.startsWith(QLatin1String("xcb"))
        || state.platform.startsWith(QLatin1String("wayland"));
    if (!desktop || !state.keeperReach || !state.owned || state.served == nullptr)
        return std::nullopt;
    // Anything else we serve (text copied from a box with Ctrl+C) is not the
    // password a press put there.
    if (!IsSecret(*state.served))
        return std::nullopt;
    QString password = state.served->text();
    if (password.isEmpty())
        return std::nullopt;
    return password;
}

void HandOverClipboard(QClipboard &clipboard)
{
    ClipboardAtClose state;
    state.platform = QGuiApplication::platformName();
    // X11 or XWayland; on Wayland the keeper itself finds out whether the
    // compositor lets it serve.
    state.keeperReach = !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    state.owned = clipboard.ownsClipboard();
    // Asked only when ours: another program's data would be fetched from it.
    state.served = state.owned ? clipboard.mimeData() : nullptr;

    const std::optional<QString> password = PasswordToHandOver(state);
    if (!password)
        return;
    const QByteArray program = KeeperPath();
    if (program.isEmpty())
        return;
    QByteArray secret = password->toUtf8();
    const int keeperGone = StartKeeper(program, secret);
    Wipe(secret);
    if (keeperGone < 0)
        return;
    ServeUntilTakenOver(clipboard, keeperGone);
    close(keeperGone);
}
