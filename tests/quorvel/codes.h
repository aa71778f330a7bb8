#pragma once

#include <QList>
#include <QString>

// The first edition draws a scripted value below 127 as that very code, so a
// script is simply the characters to draw.
inline QList<quint32> Codes(const QString &text)
{
    QList<quint32> codes;
    for (const QChar c : text)
        codes.append(c.unicode());
    return codes;
}
