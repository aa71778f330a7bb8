// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/appicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

void SetApplicationIconLater(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        QGuiApplication::setWindowIcon(
            QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name))));
    });
}
