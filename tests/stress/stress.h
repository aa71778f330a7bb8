// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

// What a long run of presses showed. Passwords are counted, never kept in the
// report, so a failing test can only name a property.
struct StressReport
{
    int unanswered = 0; // the button stayed disabled, or the box kept its text
    int wrongLength = 0;
    int repeats = 0; // passwords equal to an earlier one
    long rssAfterWarmUpKiB = 0;
    long rssAfterLastKiB = 0;
};

inline constexpr int StressPresses = 10'000;
inline constexpr int WarmUpPresses = 100;
inline constexpr int StressLength = 16;
// How much the resident memory may grow from the 100th press to the last.
// Quiet runs grow by 0 to 80 KiB (malloc arenas and Qt's caches settling, in
// 4 KiB pages); one password's string kept by mistake on every press is
// about 64 bytes of heap, 620 KiB over the 9,900 presses, and a kept
// clipboard copy far more. 256 KiB sits between the two: any leak of 27 bytes
// or more per press fails.
inline constexpr long StressMarginKiB = 256;

// AddressSanitizer keeps freed memory in quarantine, so there resident memory
// grows by design; its leak checker covers that build instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MemoryIsComparable = false;
#else
inline constexpr bool MemoryIsComparable = true;
#endif

// The resident memory of this process, from /proc/self/status.
inline long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Clicks the button StressPresses times as a user would, letting the event
// loop run after each click so that paints and posted events happen as they
// would on a desktop. The length box must already hold StressLength.
inline StressReport PressRepeatedly(QPushButton &button, const QLineEdit &password)
{
    using Password = std::array<char16_t, StressLength>;
    // Filled in up front, so that keeping the passwords adds nothing to the
    // process's memory while the presses run and only the window's own
    // growth shows.
    std::vector<Password> seen(StressPresses, Password {});

    StressReport report;
    QString previous = password.text();
    for (int press = 0; press < StressPresses; ++press) {
        QTest::mouseClick(&button, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QString now = password.text();
        if (!button.isEnabled() || now == previous)
            ++report.unanswered;
        if (now.size() == StressLength)
            std::copy(now.cbegin(), now.cend(), reinterpret_cast<QChar *>(seen[press].data()));
        else
            ++report.wrongLength;
        previous = now;
        if (press + 1 == WarmUpPresses)
            report.rssAfterWarmUpKiB = ResidentKiB();
    }
    report.rssAfterLastKiB = ResidentKiB();

    std::sort(seen.begin(), seen.end());
    for (auto it = seen.begin(); (it = std::adjacent_find(it, seen.end())) != seen.end(); ++it)
        ++report.repeats;
    return report;
}

// The whole stress test on one window: StressPresses presses at StressLength,
// each answering with a new password of that length, and resident memory
// flat after the warm-up.
inline void CheckTenThousandPresses(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *length = window.findChild<QLineEdit *>(QStringLiteral("txtLength"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    auto *password = window.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    QVERIFY(length && button && password);
    length->setText(QString::number(StressLength));

    const StressReport report = PressRepeatedly(*button, *password);
    QCOMPARE(report.unanswered, 0);
    QCOMPARE(report.wrongLength, 0);
    QCOMPARE(report.repeats, 0);
    QVERIFY(report.rssAfterWarmUpKiB > 0);
    qInfo("resident memory: %ld KiB after %d presses, %ld KiB after %d", report.rssAfterWarmUpKiB,
          WarmUpPresses, report.rssAfterLastKiB, StressPresses);
    if (MemoryIsComparable)
        QVERIFY2(report.rssAfterLastKiB - report.rssAfterWarmUpKiB <= StressMarginKiB,
                 qPrintable(QStringLiteral("resident memory grew from %1 KiB to %2 KiB")
                                .arg(report.rssAfterWarmUpKiB)
                                .arg(report.rssAfterLastKiB)));
}
