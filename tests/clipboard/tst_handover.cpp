// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/clipboardhandover.h"
#include "clipboard/secretclipboard.h"
#include "support/freedwatch.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QTest>

#include <memory>

// The password's clipboard data, and what a closing window hands to the
// keeper, and when it hands nothing.
class TestHandOver : public QObject
{
    Q_OBJECT

private slots:
    // The text as it is, and the mark clipboard managers leave out of their history.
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

    // And what it was the last to hold is zero when freed: the conversion a
    // paste has let go of, then the text once the data goes.
    void secretMimeDataWipesWhatItLetsGo()
    {
        if (!FreedWatch::available())
            QSKIP("freed memory is not watched under AddressSanitizer");
        std::unique_ptr<QMimeData> data(SecretMimeData(QString::fromUtf8("pässword")));
        {
            const QByteArray pasted = data->data("text/plain");
            FreedWatch::watch(pasted.constData(), std::size_t(pasted.size()));
        }
        QCOMPARE(FreedWatch::seen(), FreedWatch::Seen::NotFreed);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FreedWatch::seen(), FreedWatch::Seen::Zero);

        {
            const QString text = data->text();
            FreedWatch::watch(text.constData(), std::size_t(text.size()) * sizeof(QChar));
        }
        QCOMPARE(FreedWatch::seen(), FreedWatch::Seen::NotFreed);
        data.reset();
        QCOMPARE(FreedWatch::seen(), FreedWatch::Seen::Zero);
    }

    void passwordToHandOver_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("keeperReach"); // DISPLAY or WAYLAND_DISPLAY set
        QTest::addColumn<bool>("owned");
        // "secret:TEXT", "plain:TEXT", "other:TEXT" (another hint's value) or "none".
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("expected"); // a null string: nothing handed over

        const QString nothing;
        QTest::addRow("pressed, X11") << "xcb" << true << true << "secret:pässword"
                                      << "pässword";
        QTest::addRow("pressed, Wayland with XWayland") << "wayland" << true << true << "secret:abc"
                                                        << "abc";
        // The longest password a window makes: the first edition's 99 characters.
        const QString longest = QString(99, u'~');
        QTest::addRow("pressed, Wayland, the longest password")
            << "wayland" << true << true << "secret:" + longest << longest;
        QTest::addRow("pressed, neither DISPLAY nor WAYLAND_DISPLAY")
            << "wayland" << false << true << "secret:abc" << nothing;
        QTest::addRow("never pressed") << "xcb" << true << false << "none" << nothing;
        QTest::addRow("taken by another program")
            << "xcb" << true << false << "secret:abc" << nothing;
        QTest::addRow("ours but not a password (copied from a box)")
            << "xcb" << true << true << "plain:abc" << nothing;
        QTest::addRow("empty password (length 0)") << "xcb" << true << true << "secret:" << nothing;
        QTest::addRow("offscreen, no desktop clipboard")
            << "offscreen" << true << true << "secret:abc" << nothing;
        QTest::addRow("owned but nothing served") << "xcb" << true << true << "none" << nothing;
        QTest::addRow("hint that does not say secret")
            << "xcb" << true << true << "other:abc" << nothing;
    }
    void passwordToHandOver()
    {
        QFETCH(QString, platform);
        QFETCH(bool, keeperReach);
        QFETCH(bool, owned);
        QFETCH(QString, served);
        QFETCH(QString, expected);

        std::unique_ptr<QMimeData> data;
        if (served.startsWith(QLatin1String("secret:"))) {
            data.reset(SecretMimeData(served.mid(7)));
        } else if (served.startsWith(QLatin1String("plain:"))) {
            data = std::make_unique<QMimeData>();
            data->setText(served.mid(6));
        } else if (served.startsWith(QLatin1String("other:"))) {
            data = std::make_unique<QMimeData>();
            data->setText(served.mid(6));
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("other"));
        }
        const ClipboardAtClose state { platform, keeperReach, owned, data.get() };

        const std::optional<QString> handed = PasswordToHandOver(state);
        QCOMPARE(handed.has_value(), !expected.isNull());
        if (handed)
            QCOMPARE(*handed, expected);
    }
};

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
