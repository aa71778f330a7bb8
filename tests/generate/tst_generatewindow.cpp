// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "generate/application.h"
#include "generate/main.h"
#include "support/captions.h"
#include "support/languages.h"
#include "support/strengthhints.h"
#include "support/windowchecks.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace generate;

namespace {

// These tests drive the real main window with mouse clicks, keys and the clipboard, and check its
// layout, its input rules and the result of a press. A fresh, active window is built before each
// test or data row and destroyed after it, so no control state carries over. Tests find controls
// by object name, set them up, press the button and read the boxes back. The program's own main is
// needed because failures in event handlers are caught by the application class.
bool NoRepeatIgnoringCase(const QString &password)
{
    const QString lower = password.toLower();
    // Each character is searched for only behind its own position, so it never finds itself. For
    // "abA" the lowered text is "aba" and the first a is found again at index 2. An empty password
    // passes.
    for (qsizetype i = 0; i < lower.size(); ++i)
        if (lower.indexOf(lower[i], i + 1) >= 0)
            return false;
    return true;
}

} // namespace

// Passwords from the window come from the real system source, so these tests
// check only what every password must satisfy and never show one: a failing
// check names the property, not the value.
class TestMainWindow : public QObject
{
    Q_OBJECT

    template<typename T> T *control(const char *name) { return WindowControl<T>(*window, name); }

    // The accessors look the control up at each call instead of keeping a pointer, which would
    // dangle once init() replaces the window.
    QLineEdit *txtLength() { return control<QLineEdit>("txtLength"); }
    QLineEdit *txtChars() { return control<QLineEdit>("txtChars"); }
    QLineEdit *txtPassword() { return control<QLineEdit>("txtPassword"); }
    QPushButton *cmdOK() { return control<QPushButton>("cmdOK"); }
    QRadioButton *optAny() { return control<QRadioButton>("optAny"); }
    QRadioButton *optThis() { return control<QRadioButton>("optThis"); }
    QCheckBox *chkLowercase() { return control<QCheckBox>("chkLowercase"); }
    QCheckBox *chkUppercase() { return control<QCheckBox>("chkUppercase"); }

    // A real click goes through the button's own event handling, so a button left disabled would
    // ignore it and the next check would notice.
    void press() { QTest::mouseClick(cmdOK(), Qt::LeftButton); }

    // Valid from init() to cleanup(), and the owner of every control the accessors return.
    std::unique_ptr<TfrmMain> window;

private slots:
    // Qt Test calls this before every test function and again for every data row.
    void init()
    {
        // Text left by an earlier test could otherwise pass for the result of this one.
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<TfrmMain>();
        window->show();
        window->activateWindow();
        // Window systems activate a window asynchronously, and the focus checks and key tests need
        // it active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void startState()
    {
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel!"));
        // Grown from the drawn 326 x 239 in the font it was drawn for, whose
        // default list is wider than the drawn allowed-characters box.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->width() > 326);
        // Both sides must have grown by the same factor: 652 x 478, for example, gives 2 and 2.
        QVERIFY(qAbs(window->width() / 326.0 - window->height() / 239.0) < 0.01);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

        // Focus starts on the button, so Enter or Space can make a password at once; tabOrder()
        // also starts from here.
        QCOMPARE(QApplication::focusWidget(), cmdOK());
        QCOMPARE(txtChars()->text(), DefaultChars);
        QVERIFY(txtChars()->isEnabled());
        QCOMPARE(txtLength()->text(), QStringLiteral("8"));
        // Two characters are enough for the longest password, 30, but still admit 99, which the
        // press has to repair.
        QCOMPARE(txtLength()->maxLength(), 2);
        QVERIFY(txtPassword()->text().isEmpty());
        QVERIFY(optThis()->isChecked());
        QVERIFY(!optAny()->isChecked());
        QCOMPARE(chkLowercase()->checkState(), Qt::Checked);
        QCOMPARE(chkUppercase()->checkState(), Qt::Unchecked);
        QVERIFY(cmdOK()->isEnabled());
    }

    // Qt Test pairs a slot with its rows by name, so each _data slot must keep the name of its
    // test plus the suffix.
    void captions_data() { AddCaptionRows(); }
    void language_data() { AddLanguageRows(); }
    void language() { VerifyWindowLanguage<TfrmMain>(); }
    void captions() { VerifyCaption(*window); }

    void lengthLabelLeadsToItsBox()
    {
        // The buddy link is what makes the label's shortcut key move the focus into the length
        // box.
        QCOMPARE(control<QLabel>("lblLength")->buddy(), txtLength());
    }

    // The two radio buttons are one stop: Tab enters the group at its checked
    // button and the arrow keys move within it.
    void tabOrder()
    {
        // The first Tab leaves the button and wraps round to the start, and the seventh returns to
        // it. optAny is absent because optThis is the checked one.
        const QStringList expected { "optThis",   "txtChars",    "chkLowercase", "chkUppercase",
                                     "txtLength", "txtPassword", "cmdOK" };
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The key goes to whichever control has the focus now, since each Tab moves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

    void tabEntersAtTheCheckedChoice() { VerifyTabEntersAtTheCheckedChoice(*window, "cmdOK"); }

    void accessiblePress() { VerifyAccessiblePressKeepsFocus(*window); }

    void keyPresses_data() { AddPressKeyRows(); }
    void keyPresses() { VerifyKeyPresses(*window); }

    // As drawn, in a font a little smaller than the one it was drawn for,
    // whose default list needs a wider allowed-characters box: the form's
    // positions, with the length label widened to the box's right edge so its
    // caption fits.
    void drawnLayout_data()
    {
        // Positions are relative to the parent, not the window: txtChars at (8, 51) in a frame at
        // (8, 60) sits at (16, 111) in the window.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addRow("cmdOK") << "cmdOK" << QRect(8, 205, 309, 26);
        QTest::addRow("fraAllowed") << "fraAllowed" << QRect(8, 60, 309, 138);
        QTest::addRow("optAny") << "optAny" << QRect(8, 17, 292, 18);
        QTest::addRow("optThis") << "optThis" << QRect(8, 34, 292, 18);
        QTest::addRow("txtChars") << "txtChars" << QRect(8, 51, 292, 21);
        QTest::addRow("chkLowercase") << "chkLowercase" << QRect(8, 85, 163, 18);
        QTest::addRow("chkUppercase") << "chkUppercase" << QRect(8, 102, 163, 18);
        // 180 + 120 = 300, the same right edge as txtChars with 8 + 292.
        QTest::addRow("lblLength") << "lblLength" << QRect(180, 85, 120, 15);
        QTest::addRow("txtLength") << "txtLength" << QRect(180, 102, 95, 21);
        QTest::addRow("fraPassword") << "fraPassword" << QRect(8, 8, 309, 43);
        QTest::addRow("txtPassword") << "txtPassword" << QRect(8, 17, 292, 21);
    }
    void drawnLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // The font has to be set before the window is built, because the window takes its layout
        // from it. Being declared first, it also outlives the window.
        const ApplicationFont smaller(QFont(QStringLiteral("DejaVu Sans"), 7));
        const TfrmMain drawn;
        // This checks the local window, not the one from init(), which was built in the other
        // font.
        QCOMPARE(WindowControl<QWidget>(drawn, qPrintable(name))->geometry(), geometry);
    }

    void rightToLeft_data() { AddRightToLeftRows(); }
    void rightToLeft() { VerifyMirroredRightToLeft<TfrmMain>(); }

    void strengthHint_data() { AddStrengthHintRows(); }
    void strengthHint() { VerifyHintAfterPress<TfrmMain>("generateHint"); }
    void noNumberKeepsStrengthHint()
    {
        VerifyNoNumberKeepsHint<TfrmMain>(QStringLiteral("about 94 bits of entropy"));
    }

    // Every font in every language: a longer caption grows the window too.
    void layoutAtFont_data() { AddFontRows(AllLanguages()); }
    // 326 x 239 is the size as drawn, the same base that startState() uses for its proportions.
    void layoutAtFont() { VerifyLayoutAtFontInLanguage<TfrmMain>(QSize(326, 239)); }
    void smallerFont() { VerifySmallerFontKeepsTheDrawnLayout<TfrmMain>(QSize(326, 239)); }
    void passwordFontFromFirstPress() { VerifyPasswordFontFromFirstPress<TfrmMain>(); }

    void typingLength_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addRow("letter refused") << ""
                                        << "a"
                                        << "";
        QTest::addRow("minus refused") << ""
                                       << "-"
                                       << "";
        QTest::addRow("space refused") << ""
                                       << " "
                                       << "";
        QTest::addRow("digits pass") << ""
                                     << "5"
                                     << "5";
        // A refused key drops only itself: the digits typed before and after it stay, in order.
        QTest::addRow("refused keys between digits") << ""
                                                     << "1x-2"
                                                     << "12";
        // The third digit is an allowed key, so here it is the length limit that stops it.
        QTest::addRow("third digit beyond the limit") << ""
                                                      << "123"
                                                      << "12";
        // Backspace arrives as a key press with a control character as its text, so a filter that
        // lets only digits through would block it.
        QTest::addRow("backspace works") << "12"
                                         << "\b"
                                         << "1";
    }
    void typingLength()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        // Setting the text from code sends no key event, so it bypasses the filter, and it leaves
        // the cursor at the end, where the typed keys then act.
        txtLength()->setText(before);
        txtLength()->setFocus();
        QTest::keyClicks(txtLength(), typed);
        QCOMPARE(txtLength()->text(), after);
    }

    // Paste is no typed key: it passes the filter, and only the 2-character
    // limit holds.
    void pastingLength()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("-5x"));
        // The starting 8 would take one of the two places and leave room for a single pasted
        // character.
        txtLength()->clear();
        txtLength()->setFocus();
        QTest::keyClick(txtLength(), Qt::Key_V, Qt::ControlModifier);
        // The minus gets in although typing it is refused, and x is cut off by the limit, so the
        // press itself has to cope with such text.
        QCOMPARE(txtLength()->text(), QStringLiteral("-5"));
    }

    // A pasted length that is no number stops the press: the box and the
    // clipboard keep the previous password.
    void pastedTextKeepsPassword()
    {
        // The first press supplies a real password that the second one must leave alone.
        press();
        const QString before = txtPassword()->text();
        QCOMPARE(before.size(), 8);
        txtLength()->setText(QStringLiteral("ab"));
        press();
        // QCOMPARE would print both passwords if it failed; QVERIFY prints only the expression.
        QVERIFY(txtPassword()->text() == before);
        QVERIFY(QGuiApplication::clipboard()->text() == before);
        QCOMPARE(txtLength()->text(), QStringLiteral("ab"));
        QVERIFY(cmdOK()->isEnabled());
    }

    void passwordBoxRefusesTyping()
    {
        // Text set from code still gets in, as the press relies on that; only the user's input is
        // refused.
        txtPassword()->setText(QStringLiteral("shown"));
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        txtPassword()->setFocus();
        QTest::keyClicks(txtPassword(), QStringLiteral("xy"));
        QTest::keyClick(txtPassword(), Qt::Key_Backspace);
        // Delete removes what follows the cursor, so without Home it would have nothing to remove
        // at the end of the text and would prove nothing.
        QTest::keyClick(txtPassword(), Qt::Key_Home);
        QTest::keyClick(txtPassword(), Qt::Key_Delete);
        QTest::keyClick(txtPassword(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(txtPassword()->text(), QStringLiteral("shown"));
    }

    void choosingByMouse()
    {
        // The click aims at the round indicator near the left edge, since the middle of a wide
        // radio button can lie beyond its caption, where a click has no effect.
        QTest::mouseClick(optAny(), Qt::LeftButton, {}, QPoint(5, optAny()->height() / 2));
        QVERIFY(optAny()->isChecked());
        QVERIFY(!txtChars()->isEnabled());
        // Disabling the box must not empty it, so the list is still there when the user switches
        // back.
        QCOMPARE(txtChars()->text(), DefaultChars);
        QTest::mouseClick(optThis(), Qt::LeftButton, {}, QPoint(5, optThis()->height() / 2));
        QVERIFY(txtChars()->isEnabled());
    }

    void choosingByKeyboard()
    {
        optThis()->setFocus();
        // An arrow key moves the focus and the check mark together, which is why the next key is
        // sent to optAny.
        QTest::keyClick(optThis(), Qt::Key_Up);
        QVERIFY(optAny()->isChecked());
        QVERIFY(!txtChars()->isEnabled());
        QTest::keyClick(optAny(), Qt::Key_Down);
        QVERIFY(optThis()->isChecked());
        QVERIFY(txtChars()->isEnabled());
    }

    // Each row reaches the command through a different control, so a control
    // wired to the wrong operation shows up as a wrong repair or password.
    void pressing_data()
    {
        QTest::addColumn<bool>("any");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("length");
        QTest::addColumn<Qt::CheckState>("lower");
        QTest::addColumn<Qt::CheckState>("upper");
        QTest::addColumn<QString>("lengthAfter");
        QTest::addColumn<QString>("charsAfter");
        QTest::addColumn<Qt::CheckState>("lowerAfter");
        QTest::addColumn<QString>("pattern");

        const auto on = Qt::Checked;
        const auto off = Qt::Unchecked;
        // The pattern leaves out w because the default list does not contain it.
        QTest::addRow("default window") << false << DefaultChars << "8" << on << off << "8"
                                        << DefaultChars << on << "[a-vx-z0-9]{8}";
        QTest::addRow("empty length becomes 8") << false << DefaultChars << "" << on << off << "8"
                                                << DefaultChars << on << "[a-vx-z0-9]{8}";
        QTest::addRow("uppercase only") << false << DefaultChars << "12" << off << on << "12"
                                        << DefaultChars << off << "[A-VX-Z0-9]{12}";
        // Without a case box ticked the press ticks lowercase itself, so both the box and the
        // password change.
        QTest::addRow("no case box ticks lowercase")
            << false << DefaultChars << "8" << off << off << "8" << DefaultChars << on
            << "[a-vx-z0-9]{8}";
        // The list holds two forms, so the length drops from 8 to 2, and either case of each
        // letter may appear.
        QTest::addRow("both case boxes keep the drawn case") << false << "aB"
                                                             << "8" << on << on << "2"
                                                             << "aB" << on << "[aAbB]{2}";
        QTest::addRow("three characters shrink the length") << false << "ABC"
                                                            << "8" << on << off << "3"
                                                            << "ABC" << on << "[abc]{3}";
        QTest::addRow("any character: long length cut to 30") << true << "ABC"
                                                              << "99" << on << off << "30"
                                                              << "ABC" << on << "[ -~]{30}";
        // The list is refilled although this choice does not use it. The pattern runs from space
        // to @ and from [ to ~, which is every printable character except the capitals.
        QTest::addRow("any character: empty chars refilled")
            << true << ""
            << "20" << on << off << "20" << DefaultChars << on << "[ -@\\[-~]{20}";
    }
    void pressing()
    {
        QFETCH(bool, any);
        QFETCH(QString, chars);
        QFETCH(QString, length);
        QFETCH(Qt::CheckState, lower);
        QFETCH(Qt::CheckState, upper);
        QFETCH(QString, lengthAfter);
        QFETCH(QString, charsAfter);
        QFETCH(Qt::CheckState, lowerAfter);
        QFETCH(QString, pattern);

        (any ? optAny() : optThis())->setChecked(true);
        // The list is set even where optAny has disabled the box, because setText also works on a
        // disabled control.
        txtChars()->setText(chars);
        txtLength()->setText(length);
        chkLowercase()->setCheckState(lower);
        chkUppercase()->setCheckState(upper);
        press();

        QCOMPARE(txtLength()->text(), lengthAfter);
        QCOMPARE(txtChars()->text(), charsAfter);
        QCOMPARE(chkLowercase()->checkState(), lowerAfter);
        // The uppercase box is compared with its own input, as no press in these rows may change
        // it.
        QCOMPARE(chkUppercase()->checkState(), upper);
        QVERIFY(cmdOK()->isEnabled());

        const QString password = txtPassword()->text();
        // Anchoring makes the pattern cover the whole password. Unanchored, [abc]{3} would also
        // match inside a longer one.
        const QRegularExpression allowed(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(allowed.match(password).hasMatch(), "password breaks its pattern");
        // A character class cannot rule out repeats: "aaa" satisfies [abc]{3}.
        QVERIFY2(NoRepeatIgnoringCase(password), "password repeats a character");

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY2(copied->text() == password, "clipboard differs from the box");
        // This format asks clipboard managers that know it, such as the one in KDE, to keep the
        // password out of their history.
        QCOMPARE(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    }

    // A failure while an event is handled ends that event and nothing else:
    // the window carries on with the next press.
    void failureIsDiscarded()
    {
        // Qt calls slots in the order they were connected, so this one throws after any handler
        // connected while the window was built.
        auto failing = connect(cmdOK(), &QPushButton::clicked, this,
                               [] { throw std::runtime_error("failure in a handler"); });
        press();
        // Reaching this line shows that the exception did not escape from the click, and the
        // password from that press is complete.
        QCOMPARE(txtPassword()->text().size(), 8);
        disconnect(failing);

        // A length other than 8 proves that the second press made a new password and that the
        // first is not just still showing.
        txtLength()->setText(QStringLiteral("5"));
        press();
        QCOMPARE(txtPassword()->text().size(), 5);
        QVERIFY(cmdOK()->isEnabled());
    }
};

int main(int argc, char *argv[])
{
    // The window installs its failure handler on this application class.
    GenerateApplication app(argc, argv);
    // The font must be chosen before init() builds the first window, since startState() expects a
    // size that depends on it.
    UseDrawnFont();
    TestMainWindow test;
    // The result is the number of failed tests, so the process exits with 0 only when all of them
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_generatewindow.moc"
