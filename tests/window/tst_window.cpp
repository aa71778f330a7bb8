// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/secretclipboard.h"
#include "window/typedkey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void secretMimeData()
    {
        const std::unique_ptr<QMimeData> data(SecretMimeData(QStringLiteral("pässword")));
        QCOMPARE(data->text(), QStringLiteral("pässword"));
        QCOMPARE(data->data("text/plain"), QStringLiteral("pässword").toUtf8());
        QCOMPARE(data->data("x-kde-passwordManagerHint"), QByteArray("secret"));
    }

    // What the data wipes is only what nothing else holds any more: the bytes
    // a paste still writes, and the text a password box still shows, stay.
    void secretMimeDataWipesOnlyItsOwn()
    {
        const QString shown = QString::fromUtf8("pässword"); // allocated, as a box's text is
        const QByteArray utf8 = shown.toUtf8();
        QByteArray pasted;
        {
            const std::unique_ptr<QMimeData> data(SecretMimeData(shown));
            pasted = data->data("text/plain");
            // The turn of the event loop after a paste wipes what it let go of.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(pasted, utf8);
            // Kept by the data too, to be wiped once the paste lets go.
            QVERIFY(!pasted.isDetached());
        }
        QCOMPARE(pasted, utf8);
        QVERIFY(pasted.isDetached());
        QCOMPARE(shown, QString::fromUtf8("pässword"));
    }

    void typedKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("typed");
        QTest::addRow("digit") << int(Qt::Key_5) << 0 << "5" << int('5');
        QTest::addRow("letter") << int(Qt::Key_A) << 0 << "a" << int('a');
        QTest::addRow("space") << int(Qt::Key_Space) << 0 << " " << int(' ');
        QTest::addRow("shifted") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "!"
                                 << int('!');
        QTest::addRow("outside 16 bits")
            << 0 << 0 << QString::fromUcs4(U"\U0001F600", 1) << 0x1F600;
        QTest::addRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 0;
        QTest::addRow("ctrl with printable text")
            << int(Qt::Key_A) << int(Qt::ControlModifier) << "a" << 0;
        QTest::addRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 0;
        QTest::addRow("delete") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
        QTest::addRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << 0;
        QTest::addRow("enter") << int(Qt::Key_Return) << 0 << "\r" << 0;
        QTest::addRow("arrow") << int(Qt::Key_Left) << 0 << "" << 0;
    }
    void typedKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, typed);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(TypedKey(event), typed);
    }
};

// An application for the event loop's turn after a paste.
QTEST_GUILESS_MAIN(TestWindow)
#include "tst_window.moc"
