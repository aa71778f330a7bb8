// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/announcement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleObject>
#endif

QString PressAnnouncement(PressOutcome outcome)
{
    switch (outcome) {
    case PressOutcome::NewPassword:
        return QCoreApplication::translate("Announcement", "New password copied to the clipboard");
    case PressOutcome::SameAgain:
        return QCoreApplication::translate(
            "Announcement", "No new password made; the previous one copied to the clipboard again");
    case PressOutcome::NothingCopied:
        break;
    }
    return QCoreApplication::translate("Announcement",
                                       "No password made; the clipboard is unchanged");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void AnnouncePress(QAbstractButton &button, PressOutcome outcome)
{
    QAccessibleAnnouncementEvent event(&button, PressAnnouncement(outcome));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Qt before 6.8 has no announcement event, and its AT-SPI bridge (checked on
// 6.4) tells of a changed name or description without the new text, so
// Orca 43 speaks neither. Orca does speak a notification that shows, with the
// focus anywhere: the announcement is one, never drawn, whose parent in the
// accessibility tree is the button; the button does not list it as a child,
// so a walk of the tree never meets it.
class PressNotification final : public QAccessibleObject
{
public:
    PressNotification(QObject &holder, QAbstractButton &button)
        : QAccessibleObject(&holder)
        , button(button)
    { }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(&button);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? said : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString said;

private:
    QAbstractButton &button;
};

} // namespace

void AnnouncePress(QAbstractButton &button, PressOutcome outcome)
{
    // One notification for each button, gone with it: Qt deletes the
    // interface of a registered object when the object is destroyed.
    auto *holder = button.findChild<QObject *>(QStringLiteral("pressNotification"),
                                               Qt::FindDirectChildrenOnly);
    PressNotification *notification = nullptr;
    if (holder) {
        notification = static_cast<PressNotification *>(QAccessible::accessibleInterface(
            holder->property("accessibleId").value<QAccessible::Id>()));
    } else {
        holder = new QObject(&button);
        holder->setObjectName(QStringLiteral("pressNotification"));
        notification = new PressNotification(*holder, button);
        holder->setProperty(
            "accessibleId",
            QVariant::fromValue(QAccessible::registerAccessibleInterface(notification)));
    }
    notification->said = PressAnnouncement(outcome);
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

#endif
