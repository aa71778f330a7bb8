// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "quorvel/frmmain.h"
#include "support/captions.h"
#include "support/languages.h"
#include "support/strengthhints.h"
#include "support/windowchecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quorvel;

// Builds a fresh TfrmMain in each test, presses its keys and buttons as a user would, and reads
// back text, state, geometry, focus or clipboard. Child widgets are found by object name, so those
// names are part of what the tests depend on. QTest runs the private slots and feeds a slot the
// rows of the slot named the same plus _data. The window checks that need more than one window,
// font or language are left to shared helpers that take the window as a type. The clipboard
// belongs to the application and outlives each window, so a test that reads it first puts it in a
// known state.
class TestQuorvelWindow : public QObject
{
    Q_OBJECT

private:
    // Callers use the result without a null check, so the name must be that of a child whose class
    // fits T.
    template<typename T> T *control(const TfrmMain &window, const char *name)
    {
        return WindowControl<T>(window, name);
    }

private slots:
    // QTest calls this once before the first test, so the font is in place before a window is
    // built and measured.
    void initTestCase() { UseDrawnFont(); }

    void captions_data() { AddCaptionRows(); }
    void language_data() { AddLanguageRows(); }
    void language() { VerifyWindowLanguage<TfrmMain>(); }
    void captions()
    {
        TfrmMain window;
        VerifyCaption(window);
    }

    void startState()
    {
        TfrmMain window;
        QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel!"));
        // Grown from the drawn 305 x 224 in the font it was drawn for, whose
        // default list is wider than the drawn allowed-characters box.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The window has not been shown yet, so it must already have its fixed size when the
        // constructor returns.
        QCOMPARE(window.size(), window.minimumSize());
        QVERIFY(window.width() > 305);
        // Both sides must grow by one factor, and the tolerance covers rounding to whole pixels.
        // At a width of 366 the factor is 1.2; 224 times 1.2 is 268.8, and a height of 269 gives
        // 1.2009. One pixel of height counts for about 0.0045.
        QVERIFY(qAbs(window.width() / 305.0 - window.height() / 224.0) < 0.01);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

        auto *password = control<QLineEdit>(window, "txtPassword");
        QVERIFY(password->text().isEmpty());
        QVERIFY(password->isReadOnly());

        QVERIFY(!control<QRadioButton>(window, "optAny")->isChecked());
        QVERIFY(control<QRadioButton>(window, "optThis")->isChecked());

        auto *chars = control<QLineEdit>(window, "txtChars");
        QCOMPARE(chars->text(), DefaultChars);
        // Setting a line edit's text leaves the cursor at the end. Position 0 keeps the start of
        // the list in view.
        QCOMPARE(chars->cursorPosition(), 0);
        QVERIFY(chars->isEnabled());

        QCOMPARE(control<QCheckBox>(window, "chkLowercase")->checkState(), Qt::Checked);
        QCOMPARE(control<QCheckBox>(window, "chkUppercase")->checkState(), Qt::Unchecked);

        auto *length = control<QLineEdit>(window, "txtLength");
        QCOMPARE(length->text(), QStringLiteral("8"));
        QCOMPARE(length->maxLength(), 2);

        auto *ok = control<QPushButton>(window, "cmdOK");
        QVERIFY(ok->isEnabled());
    }

    // Every position and size is the twips layout divided by 15, but for the
    // label's width, widened to the box's right edge so its caption fits: in
    // a font a little smaller than the one it was drawn for, whose default
    // list needs a wider allowed-characters box.
    void drawnLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addRow("fraPassword") << "fraPassword"
                                     << "frmMain" << QRect(8, 8, 289, 41);
        QTest::addRow("txtPassword") << "txtPassword"
                                     << "fraPassword" << QRect(8, 16, 273, 19);
        QTest::addRow("fraAllowed") << "fraAllowed"
                                    << "frmMain" << QRect(8, 56, 289, 129);
        QTest::addRow("optAny") << "optAny"
                                << "fraAllowed" << QRect(8, 16, 273, 17);
        QTest::addRow("optThis") << "optThis"
                                 << "fraAllowed" << QRect(8, 32, 273, 17);
        QTest::addRow("txtChars") << "txtChars"
                                  << "fraAllowed" << QRect(8, 48, 273, 19);
        QTest::addRow("chkLowercase") << "chkLowercase"
                                      << "fraAllowed" << QRect(8, 80, 153, 17);
        QTest::addRow("chkUppercase") << "chkUppercase"
                                      << "fraAllowed" << QRect(8, 96, 153, 17);
        // The left edge plus the width, 168 + 113 = 281, meets the right edge of txtChars at 8 +
        // 273.
        QTest::addRow("lblLength") << "lblLength"
                                   << "fraAllowed" << QRect(168, 80, 113, 17);
        QTest::addRow("txtLength") << "txtLength"
                                   << "fraAllowed" << QRect(168, 96, 89, 19);
        QTest::addRow("cmdOK") << "cmdOK"
                               << "frmMain" << QRect(8, 192, 289, 25);
    }
    void drawnLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        // Declared before the window, so the smaller font is there when the constructor lays out
        // the widgets and is still there when the window is destroyed.
        const ApplicationFont smaller(QFont(QStringLiteral("DejaVu Sans"), 7));
        TfrmMain window;
        // Looked up as a plain QWidget because the rows name widgets of several classes.
        auto *widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // Geometry is relative to the parent, so the same rectangle under another parent would be
        // another place on the window.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
    }

    void rightToLeft_data() { AddRightToLeftRows(); }
    void rightToLeft() { VerifyMirroredRightToLeft<TfrmMain>(); }

    void tabOrderAndFirstFocus()
    {
        TfrmMain window;
        // The unchecked choice is no tab stop: Tab enters the group at the
        // checked one.
        const QStringList expected { "txtPassword",  "optThis",   "txtChars", "chkLowercase",
                                     "chkUppercase", "txtLength", "cmdOK" };
        QStringList order;
        QWidget *first = control<QWidget>(window, "txtPassword");
        QWidget *w = first;
        // The focus chain is a ring that also holds widgets Tab skips, such as labels and frames,
        // so the policy test picks out the tab stops. The body runs before the comparison because
        // the walk starts on the widget that also ends it.
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                order.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(order, expected);

        window.show();
        // The application has a focus widget only while one of its windows is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), first);
    }

    void lengthFilter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("result");
        QTest::addRow("digit") << "" << int(Qt::Key_5) << 0 << "5";
        QTest::addRow("letter refused") << "" << int(Qt::Key_A) << 0 << "";
        QTest::addRow("minus refused") << "" << int(Qt::Key_Minus) << 0 << "";
        QTest::addRow("space refused") << "" << int(Qt::Key_Space) << 0 << "";
        // The first row shows that digits are let through; here the limit of two characters
        // refuses one.
        QTest::addRow("third digit refused") << "12" << int(Qt::Key_3) << 0 << "12";
        // A filter that accepted digits and nothing else would swallow this editing key too.
        QTest::addRow("backspace") << "12" << int(Qt::Key_Backspace) << 0 << "1";
    }
    void lengthFilter()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        TfrmMain window;
        auto *length = control<QLineEdit>(window, "txtLength");
        // Setting the text directly bypasses the key filter and leaves the cursor at the end, so
        // Backspace on "12" removes the 2.
        length->setText(start);
        QTest::keyClick(length, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(length->text(), result);
    }

    void shortcutsAndPasteKeepWorking()
    {
        TfrmMain window;
        auto *length = control<QLineEdit>(window, "txtLength");
        // Selecting everything makes the 4 replace the initial 8 instead of joining it.
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_4);
        QCOMPARE(length->text(), QStringLiteral("4"));
        // Pasted text is not filtered, but the 2-character limit holds.
        QApplication::clipboard()->setText(QStringLiteral("x7z"));
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(length->text(), QStringLiteral("x7"));
        // One undo must take back the whole paste, including the selected 4 it replaced.
        QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(length->text(), QStringLiteral("4"));
    }

    void radioButtonsSwitchTheCharsBox()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *any = control<QRadioButton>(window, "optAny");
        auto *chars = control<QLineEdit>(window, "txtChars");
        // On the indicator: the rest of the wide button is no click target.
        QTest::mouseClick(any, Qt::LeftButton, {}, QPoint(6, any->height() / 2));
        QVERIFY(!chars->isEnabled());
        // Disabling the box must not clear it, so the list is still there when the choice moves
        // back.
        QCOMPARE(chars->text(), DefaultChars);
        // Arrow keys move the choice back, which acts as a click.
        any->setFocus();
        QTest::keyClick(any, Qt::Key_Down);
        QVERIFY(control<QRadioButton>(window, "optThis")->isChecked());
        QVERIFY(chars->isEnabled());
    }

    void pressLandsOnTheClipboardAsASecret()
    {
        TfrmMain window;
        QClipboard &clipboard = *QApplication::clipboard();
        clipboard.setText(QStringLiteral("before"));
        // Every content the clipboard passes through: an empty one between
        // "before" and the password is a moment a clipboard manager refills.
        QStringList passedThrough;
        // The lambda holds references to locals of this test, so the connection must not outlast
        // it.
        const QMetaObject::Connection watch = QObject::connect(
            &clipboard, &QClipboard::dataChanged, [&] { passedThrough.append(clipboard.text()); });
        control<QPushButton>(window, "cmdOK")->click();
        // No event loop runs between the click and this line, so the list holds just the changes
        // signalled during the click. Later tests change the clipboard too, after passedThrough is
        // gone.
        QObject::disconnect(watch);
        const QString password = control<QLineEdit>(window, "txtPassword")->text();
        QCOMPARE(password.size(), 8);
        QCOMPARE(password, password.toLower());
        // The lists must match exactly: clearing the clipboard first would record an empty text
        // and then the password, two entries instead of one. QVERIFY reports the expression
        // without its values, so a failure here does not print the password.
        QVERIFY(passedThrough == QStringList { password });
        const QMimeData *data = clipboard.mimeData();
        QVERIFY(data->text() == password);
        // Clipboard managers that know this KDE format keep an entry marked secret out of their
        // history.
        QCOMPARE(data->data("x-kde-passwordManagerHint"), QByteArray("secret"));
        QVERIFY(control<QPushButton>(window, "cmdOK")->isEnabled());
    }

    void pastedLengthThatDoesNotConvert()
    {
        TfrmMain window;
        auto *ok = control<QPushButton>(window, "cmdOK");
        // The first press, with the initial settings, leaves a lowercased password for the second
        // one to work on.
        ok->click();
        const QString first = control<QLineEdit>(window, "txtPassword")->text();
        // The key filter refuses letters, but pasted text gets past it; setting the text gives the
        // same state without the clipboard.
        control<QLineEdit>(window, "txtLength")->setText(QStringLiteral("x"));
        control<QCheckBox>(window, "chkLowercase")->setCheckState(Qt::Unchecked);
        control<QCheckBox>(window, "chkUppercase")->setCheckState(Qt::Checked);
        // A password of digits alone reads the same in both cases, so the copy left by the first
        // press could pass for a new one. Emptying the clipboard makes the check depend on the
        // second press.
        QApplication::clipboard()->clear();
        ok->click();
        // The previous password, uppercased, on the clipboard again.
        QVERIFY(control<QLineEdit>(window, "txtPassword")->text() == first.toUpper());
        QVERIFY(QApplication::clipboard()->text() == first.toUpper());
        // A press that finds no number must also leave the button ready for the next one.
        QVERIFY(ok->isEnabled());
    }

    void accessiblePress()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        VerifyAccessiblePressKeepsFocus(window);
    }

    void keyPresses_data() { AddPressKeyRows(); }
    void keyPresses()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        VerifyKeyPresses(window);
    }

    void tabEntersAtTheCheckedChoice()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        VerifyTabEntersAtTheCheckedChoice(window, "txtPassword");
    }

    void strengthHint_data() { AddStrengthHintRows(); }
    void strengthHint() { VerifyHintAfterPress<TfrmMain>("quorvelHint"); }
    void noNumberKeepsStrengthHint()
    {
        VerifyNoNumberKeepsHint<TfrmMain>(QStringLiteral("about 96 bits of entropy"));
    }

    // Every font in every language: a longer caption grows the window too.
    void layoutAtFont_data() { AddFontRows(AllLanguages()); }
    // This is the same drawn size that startState measures growth against, so the two must change
    // together.
    void layoutAtFont() { VerifyLayoutAtFontInLanguage<TfrmMain>(QSize(305, 224)); }
    void smallerFont() { VerifySmallerFontKeepsTheDrawnLayout<TfrmMain>(QSize(305, 224)); }
    void passwordFontFromFirstPress() { VerifyPasswordFontFromFirstPress<TfrmMain>(); }
};

// Widgets, fonts and the clipboard need a QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(TestQuorvelWindow)
#include "tst_quorvelwindow.moc"
