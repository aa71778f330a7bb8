// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/secretclipboard.h"

#include "core/wipe.h"
#include "process/secretmark.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QList>
#include <QMimeData>

namespace {

const QString SecretMark = QString::fromLatin1(SecretMarkFormat);
const QByteArray SecretValue(SecretMarkValue);
const QString PlainText = QStringLiteral("text/plain");

// Holds the password as text, which in a window shares the password box's
// buffer. Asked for the text's bytes (X11's UTF8_STRING, for every paste),
// QMimeData would convert it afresh and the paste would free the conversion
// unwiped (seen with Qt 6.4; Qt 6's later QMimeData converts alike), so the
// conversion is made here and wiped as soon as the paste has let go of it;
// the text itself is wiped with the last holder.
class SecretData final : public QMimeData
{
public:
    explicit SecretData(const QString &password)
    {
        setText(password);
        setData(SecretMark, SecretValue);
    }

    ~SecretData() override
    {
        wipeConversions();
        QString password = text();
        clear();
        Wipe(password);
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (format != PlainText || type.id() != QMetaType::QByteArray)
            return QMimeData::retrieveData(format, type);
        wipeConversions();
        conversions.append(text().toUtf8());
        // Queued, the wiping runs once the request that asked has been answered.
        if (QCoreApplication::instance() != nullptr)
            QMetaObject::invokeMethod(
                const_cast<SecretData *>(this), [this] { wipeConversions(); },
                Qt::QueuedConnection);
        return conversions.constLast();
    }

private:
    // Those nothing else holds any more; one still held waits for a later turn.
    void wipeConversions() const
    {
        for (qsizetype i = conversions.size(); i-- > 0;) {
            if (conversions[i].isDetached()) {
                Wipe(conversions[i]);
                conversions.removeAt(i);
            }
        }
    }

    mutable QList<QByteArray> conversions;
};

} // namespace

QMimeData *SecretMimeData(const QString &password)
{
    return new SecretData(password);
}

bool IsSecret(const QMimeData &data)
{
    return data.data(SecretMark) == SecretValue;
}

void PutSecretOnClipboard(QClipboard &clipboard, const QString &password)
{
    clipboard.setMimeData(SecretMimeData(password), QClipboard::Clipboard);
}
