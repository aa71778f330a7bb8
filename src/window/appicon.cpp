// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/appicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

void SetApplicationIconLater(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        const QDir pictures(QStringLiteral(":/icons/%1").arg(name));
        QIcon icon;
        for (const QString &file : pictures.entryList(QDir::Files))
            icon.addFile(pictures.filePath(file));
        QGuiApplication::setWindowIcon(icon);
    });
}
