// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/captiondirectionstyle.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

class TestCaptionDirectionStyle : public QObject
{
    Q_OBJECT

private slots:
    // A left-to-right button draws its caption the same in a right-to-left
    // application as in a left-to-right one: "Quorvel!", not "!Quorvel".
    void buttonCaptionInItsOwnDirection()
    {
        CaptionDirectionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto drawn = [&style](Qt::LayoutDirection application) {
            QApplication::setLayoutDirection(application);
            QPushButton button(QStringLiteral("Quorvel!"));
            button.setStyle(&style);
            button.setLayoutDirection(Qt::LeftToRight);
            button.resize(200, 30);
            return button.grab().toImage();
        };
        const QImage rightToLeft = drawn(Qt::RightToLeft);
        QVERIFY(rightToLeft == drawn(Qt::LeftToRight));
    }
};

QTEST_MAIN(TestCaptionDirectionStyle)
#include "tst_captiondirectionstyle.moc"
