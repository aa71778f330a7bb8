#include "main.h"
#include "strengthhints.h"

#include <QLineEdit>
#include <QTest>

// The password box describes each new password's strength; passwords come
// from the system source and are compared, never shown.
class TestStrengthHint : public QObject
{
    Q_OBJECT

private slots:
    void afterPress_data() { AddStrengthHintRows(); }
    void afterPress()
    {
        QFETCH(QString, length);
        QFETCH(QString, chars);
        QFETCH(bool, any);
        QFETCH(bool, lowercase);
        QFETCH(bool, uppercase);
        QFETCH(QString, generateHint);

        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(PasswordHint(window), QString());
        PressWith(window, length, chars, any, lowercase, uppercase);
        QCOMPARE(PasswordHint(window), generateHint);
    }

    // A length that is no number stops the press before the draw: the
    // password and its description stay.
    void noNumberKeepsHint()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PressWith(window, "16", DefaultChars, true, true, false);
        const QString password = WindowControl<QLineEdit>(window, "txtPassword")->text();
        PressWith(window, "x", "1", false, true, false);
        QVERIFY2(WindowControl<QLineEdit>(window, "txtPassword")->text() == password,
                 "the password changed");
        QCOMPARE(PasswordHint(window), QStringLiteral("about 94 bits of entropy"));
    }
};

QTEST_MAIN(TestStrengthHint)
#include "tst_strengthhint.moc"
