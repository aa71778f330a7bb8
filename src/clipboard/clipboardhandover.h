// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QClipboard;
class QMimeData;

// On X11 and Wayland the program that copied is the one that hands the text
// out when someone pastes, so a window's password would vanish with it. A
// closing window therefore hands its password to a small keeper process
// (quorvel-keeper), which serves it until another program takes the clipboard.

// What the clipboard looks like to a window as it closes.
struct ClipboardAtClose
{
    QString platform; // QGuiApplication::platformName()
    bool keeperReach = false; // DISPLAY or WAYLAND_DISPLAY is set: a clipboard the keeper may serve
    bool owned = false; // no other program has taken the clipboard since we set it
    const QMimeData *served = nullptr; // what we serve, when owned
};

// The password to hand over, or nothing: only a password that a press put on
// the clipboard (marked secret) and that is still ours, non-empty, and only
// on a desktop where the keeper can reach the clipboard.
std::optional<QString> PasswordToHandOver(const ClipboardAtClose &state);

// The one call a window makes once it has closed. Starts the keeper when there
// is something to hand over, and goes on serving the clipboard until the
// keeper has taken it over (at most a moment); failures are silent.
void HandOverClipboard(QClipboard &clipboard);
