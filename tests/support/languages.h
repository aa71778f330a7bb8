// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows in each language: the catalogues installed for one test, and
// what a window must show in a language with a catalogue and in one without.

#include "support/strengthhints.h"
#include "support/windowchecks.h"
#include "translations/translations.h"
#include "window/announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QTest>

// Installs a language's catalogues for one test, with its locale as Qt's
// default as on a desktop in that language (Persian's digits, say), and
// leaves English after it.
class AppLanguage
{
public:
    explicit AppLanguage(const QString &language)
    {
        QLocale::setDefault(QLocale(language));
        InstallTranslations(*qApp, { language });
    }
    ~AppLanguage()
    {
        InstallTranslations(*qApp, { QStringLiteral("C") });
        QLocale::setDefault(previous);
    }

private:
    QLocale previous;
};

// The languages written right to left, whose windows are mirrored.
inline QStringList RightToLeftLanguages()
{
    return { QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he") };
}

// English as written, then every language with a catalogue.
inline QStringList AllLanguages()
{
    return QStringList { QStringLiteral("en") } + ShippedLanguages();
}

// Every text the window shows or a screen reader announces, by where it is:
// the title, each caption, each accessible name and description and, after a
// press in the window as it opens, the password box's strength description,
// and what a press announces when it copies and when it makes nothing; and
// what the length box and the allowed-characters box hold after the press.
// A window that never shows fails the test.
template<typename Window> QMap<QString, QString> WindowTexts()
{
    Window window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        QTest::qFail("the window never showed", __FILE__, __LINE__);
        return {};
    }
    QMap<QString, QString> texts { { QStringLiteral("title"), window.windowTitle() } };
    for (QWidget *control : window.template findChildren<QWidget *>()) {
        const QString caption = WindowChecksDetail::Caption(*control);
        if (!caption.isEmpty())
            texts.insert(control->objectName(), caption);
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control)) {
            texts.insert(control->objectName() + QStringLiteral(" name"),
                         accessible->text(QAccessible::Name));
            texts.insert(control->objectName() + QStringLiteral(" description"),
                         accessible->text(QAccessible::Description));
        }
    }
    QTest::mouseClick(WindowControl<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    texts.insert(QStringLiteral("hint"), PasswordHint(window));
    texts.insert(QStringLiteral("announcement, copied"),
                 PressAnnouncement(PressOutcome::NewPassword));
    texts.insert(QStringLiteral("announcement, copied again"),
                 PressAnnouncement(PressOutcome::SameAgain));
    texts.insert(QStringLiteral("announcement, nothing made"),
                 PressAnnouncement(PressOutcome::NothingCopied));
    texts.insert(QStringLiteral("length box"),
                 WindowControl<QLineEdit>(window, "txtLength")->text());
    texts.insert(QStringLiteral("allowed characters"),
                 WindowControl<QLineEdit>(window, "txtChars")->text());
    return texts;
}

inline void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    for (const QString &language : ShippedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language << true;
    QTest::addRow("en: as written") << "en" << false;
    QTest::addRow("hr: no catalogue") << "hr" << false;
    QTest::addRow("C locale") << "C" << false;
}

// In a language with a catalogue, every text differs from the English but the
// product's name "Quorvel!", which stays in every language, and the length
// and the allowed characters, which keep the digits 0 to 9 in every language
// (Persian and Hindi included: the length box takes those alone); in any
// other, every text is the English one. No text shows other digits.
template<typename Window> void VerifyWindowLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    const QMap<QString, QString> english = WindowTexts<Window>();
    if (QTest::currentTestFailed())
        return;
    const AppLanguage applied(language);
    const QMap<QString, QString> texts = WindowTexts<Window>();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(texts.keys(), english.keys());
    const QStringList asWritten { QStringLiteral("length box"),
                                  QStringLiteral("allowed characters") };
    for (const QString &where : english.keys()) {
        const QString shown = texts.value(where);
        if (!translated || english.value(where).isEmpty() || asWritten.contains(where)
            || english.value(where) == QLatin1String("Quorvel!"))
            QCOMPARE(shown, english.value(where));
        else
            QVERIFY2(!shown.isEmpty() && shown != english.value(where),
                     qPrintable(where + QStringLiteral(" untranslated: ") + shown));
        for (const QChar c : shown)
            QVERIFY2(!c.isDigit() || (c >= u'0' && c <= u'9'),
                     qPrintable(where + QStringLiteral(" shows the digit ") + c));
    }
}

inline void AddRightToLeftRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : RightToLeftLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// In a right-to-left language the window is the left-to-right one, captions
// and all, mirrored: each control in its mirrored place within its parent and
// drawn mirrored (a check box's box on its right), but for the button and the
// password box: the product's name and the password read left to right. Tab
// follows the reading direction, from the case boxes on the right to the
// length box on their left.
template<typename Window> void VerifyMirroredRightToLeft()
{
    QFETCH(QString, language);
    const AppLanguage applied(language);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Window mirrored;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Window unmirrored;
    // Back to the catalogue's direction where Qt lets it be asked for again
    // (6.5 and later); 6.4 takes it from the catalogue at its next change.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    QCOMPARE(mirrored.size(), unmirrored.size());
    for (QWidget *control : mirrored.template findChildren<QWidget *>()) {
        const QWidget *parent = control->parentWidget();
        const QWidget *other = unmirrored.template findChild<QWidget *>(control->objectName());
        if (!other || (parent != &mirrored && !qobject_cast<const QGroupBox *>(parent)))
            continue;
        const QString name = control->objectName();
        QCOMPARE(control->size(), other->size());
        QCOMPARE(control->y(), other->y());
        QVERIFY2(control->x() == parent->width() - other->x() - other->width(), qPrintable(name));
        const bool leftToRight
            = name == QLatin1String("txtPassword") || name == QLatin1String("cmdOK");
        QCOMPARE(control->layoutDirection(), leftToRight ? Qt::LeftToRight : Qt::RightToLeft);
    }
    const auto left = [&](const char *name) {
        const QWidget *control = WindowControl<QWidget>(mirrored, name);
        return control->mapTo(&mirrored, QPoint()).x();
    };
    QVERIFY(left("txtLength") < left("chkUppercase"));
    QVERIFY(left("lblLength") < left("chkLowercase"));
    QWidget *next = WindowControl<QWidget>(mirrored, "chkUppercase")->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, WindowControl<QWidget>(mirrored, "txtLength"));
}

// VerifyLayoutAtFont in the row's language, for rows of AddFontRows(AllLanguages()).
template<typename Window> void VerifyLayoutAtFontInLanguage(QSize drawn)
{
    QFETCH(QString, language);
    const AppLanguage applied(language);
    VerifyLayoutAtFont<Window>(drawn);
}
