// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/announcement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QApplication>
#include <QTimer>

#include <memory>
#endif

QString PressAnnouncement(bool copied)
{
    return copied
        ? QCoreApplication::translate("Announcement", "New password copied to the clipboard")
        : QCoreApplication::translate("Announcement",
                                      "No password made; the clipboard is unchanged");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void AnnouncePress(QAbstractButton &button, bool copied)
{
    QAccessibleAnnouncementEvent event(&button, PressAnnouncement(copied));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// The button's own description while it carries an announcement.
constexpr char OwnDescription[] = "quorvelOwnDescription";

} // namespace

// Qt before 6.8 has no announcement event (checked on 6.4). Screen readers
// speak a new description of the control with the focus (Orca 43 does, and
// not an empty one), so the button carries the announcement as its
// description until the focus leaves it. Its own comes back only after Qt
// has told of the new focus, so the screen reader no longer listens to the
// button and does not read it out.
void AnnouncePress(QAbstractButton &button, bool copied)
{
    if (!button.property(OwnDescription).isValid()) {
        button.setProperty(OwnDescription, button.accessibleDescription());
        auto watch = std::make_shared<QMetaObject::Connection>();
        *watch = QObject::connect(qApp, &QApplication::focusChanged, &button,
                                  [&button, watch](QWidget *old) {
                                      if (old != &button)
                                          return;
                                      QObject::disconnect(*watch);
                                      QTimer::singleShot(0, &button, [&button] {
                                          const QVariant own = button.property(OwnDescription);
                                          button.setProperty(OwnDescription, QVariant());
                                          button.setAccessibleDescription(own.toString());
                                      });
                                  });
    }
    // Emptied first, so that a second press in a row is a change too.
    button.setAccessibleDescription(QString());
    button.setAccessibleDescription(PressAnnouncement(copied));
}

#endif
