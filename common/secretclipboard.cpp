// SPDX-License-Identifier: GPL-3.0-or-later
#include "secretclipboard.h"

#include <QClipboard>
#include <QMimeData>

QMimeData *SecretMimeData(const QString &password)
{
    auto *data = new QMimeData;
    data->setText(password);
    // KDE's Klipper and the managers that follow it skip entries with this hint.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    return data;
}

void PutSecretOnClipboard(QClipboard &clipboard, const QString &password)
{
    clipboard.setMimeData(SecretMimeData(password), QClipboard::Clipboard);
}
