// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QClipboard;
class QMimeData;

// The password as plain UTF-8 text, marked so that clipboard managers keep it
// out of their history. It shares the password's buffer, and wipes what it
// made of it (the bytes of a paste, the text when it is the last holder).
QMimeData *SecretMimeData(const QString &password);

// Whether the data carries that mark: only a press's password does, not a copy
// the user made from a box.
bool IsSecret(const QMimeData &data);

// Replaces what the clipboard holds with the password as a secret.
void PutSecretOnClipboard(QClipboard &clipboard, const QString &password);
