// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QClipboard;
class QMimeData;

// The password as plain UTF-8 text, marked so that clipboard managers keep it
// out of their history.
QMimeData *SecretMimeData(const QString &password);

// Replaces what the clipboard holds with the password as a secret.
void PutSecretOnClipboard(QClipboard &clipboard, const QString &password);
