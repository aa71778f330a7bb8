// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/secretclipboard.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// KDE's Klipper and the managers that follow it skip entries with this hint.
const QString SecretMark = QStringLiteral("x-kde-passwordManagerHint");
const QByteArray SecretValue = QByteArrayLiteral("secret");

} // namespace

QMimeData *SecretMimeData(const QString &password)
{
    auto *data = new QMimeData;
    data->setText(password);
    data->setData(SecretMark, SecretValue);
    return data;
}

bool IsSecret(const QMimeData &data)
{
    return data.data(SecretMark) == SecretValue;
}

void PutSecretOnClipboard(QClipboard &clipboard, const QString &password)
{
    clipboard.setMimeData(SecretMimeData(password), QClipboard::Clipboard);
}
