// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/asciicase.h"
#include "core/defaultchars.h"
#include "core/lengthtext.h"
#include "core/onlynumeric.h"
#include "core/wipe.h"
#include "support/freedwatch.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void defaultChars()
    {
        QCOMPARE(DefaultChars.size(), 38);
        QVERIFY(!DefaultChars.contains(u'W'));
        QVERIFY(DefaultChars.contains(u'Å') && DefaultChars.contains(u'Ä')
                && DefaultChars.contains(u'Ö'));
    }

    void onlyNumeric_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addRow("backspace") << 8 << 8;
        QTest::addRow("0") << int('0') << int('0');
        QTest::addRow("9") << int('9') << int('9');
        QTest::addRow("before 0") << int('/') << 0;
        QTest::addRow("after 9") << int(':') << 0;
        QTest::addRow("letter") << int('a') << 0;
        QTest::addRow("minus") << int('-') << 0;
        QTest::addRow("space") << int(' ') << 0;
        QTest::addRow("tab") << 9 << 0;
        QTest::addRow("Arabic-Indic digit") << 0x0663 << 0;
    }
    void onlyNumeric()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        QCOMPARE(OnlyNumeric(key), result);
    }

    void asciiCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addRow("letters") << "AbZz"
                                 << "abzz"
                                 << "ABZZ";
        QTest::addRow("edges") << "@[`{"
                               << "@[`{"
                               << "@[`{";
        QTest::addRow("accented kept") << "ÅäÖé"
                                       << "ÅäÖé"
                                       << "ÅäÖé";
        QTest::addRow("digits") << "09"
                                << "09"
                                << "09";
        QTest::addRow("empty") << ""
                               << ""
                               << "";
    }
    void asciiCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QCOMPARE(AsciiLower(text), lower);
        QCOMPARE(AsciiUpper(text), upper);
    }

    // A drawn password is cased in its own buffer, leaving no copy in the
    // drawn case; a text shared with another holder is copied, not changed.
    void caseInPlace()
    {
        QString drawn = QString::fromLatin1("AbZz");
        const QChar *buffer = drawn.constData();
        CaseInPlace(drawn, Casing::Lowercase);
        QCOMPARE(drawn, QStringLiteral("abzz"));
        QCOMPARE(drawn.constData(), buffer);

        const QString shown = drawn;
        CaseInPlace(drawn, Casing::Uppercase);
        QCOMPARE(drawn, QStringLiteral("ABZZ"));
        QCOMPARE(shown, QStringLiteral("abzz"));
        CaseInPlace(drawn, Casing::AsDrawn);
        QCOMPARE(drawn, QStringLiteral("ABZZ"));
    }

    // Only the last holder of a buffer zeroes it: one still held elsewhere
    // (a password box, the clipboard) keeps its text, and a static text is
    // never written to. Every call lets go of its own handle.
    void wipeLetsGo()
    {
        QString shared = QString::fromLatin1("password");
        const QString shown = shared;
        QVERIFY(!Wipe(shared));
        QVERIFY(shared.isNull());
        QCOMPARE(shown, QStringLiteral("password"));

        QString literal = QStringLiteral("password"); // read-only data
        QVERIFY(!Wipe(literal));
        QString null;
        QVERIFY(!Wipe(null));

        QByteArray bytes = QByteArray("password");
        QByteArray pasted = bytes;
        QVERIFY(!Wipe(bytes));
        QCOMPARE(pasted, QByteArray("password"));

        std::array<char16_t, 4> drawn { u'p', u'a', u's', u's' };
        Wipe(drawn);
        QVERIFY(drawn == (std::array<char16_t, 4> {}));
    }

    // The last holder's text is zero when its block is freed, whatever the
    // string went through: free space at the front (Qt 6 moves data() past
    // removed characters) or at the back. Under AddressSanitizer, which
    // checks the zeroing's bounds against the allocation, the contents are
    // not watched.
    void wipeZeroes_data()
    {
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<int>("removedAtFront");
        QTest::addColumn<int>("reserved");

        for (const bool utf16 : { true, false }) {
            const char *kind = utf16 ? "QString" : "QByteArray";
            QTest::addRow("%s, as made", kind) << utf16 << 0 << 0;
            QTest::addRow("%s, first 20 removed", kind) << utf16 << 20 << 0;
            QTest::addRow("%s, room reserved", kind) << utf16 << 0 << 200;
            QTest::addRow("%s, room reserved, first 20 removed", kind) << utf16 << 20 << 200;
        }
    }
    void wipeZeroes()
    {
        QFETCH(bool, utf16);
        QFETCH(int, removedAtFront);
        QFETCH(int, reserved);

        const QString text = QStringLiteral("p4ssw0rd-0123456789-abcdefghijklmnopqrstuvwxyzABCDEF");
        const auto wipe = [&](auto held) {
            held.reserve(reserved);
            held.remove(0, removedAtFront);
            QVERIFY(held.isDetached());
            QVERIFY(!held.isEmpty());
            FreedWatch::watch(held.constData(), std::size_t(held.size()) * sizeof(*held.constData()));
            QVERIFY(Wipe(held));
            QVERIFY(held.isNull());
        };
        if (utf16)
            wipe(QString(text.constData(), text.size()));
        else
            wipe(text.toLatin1());
        if (!FreedWatch::available())
            QSKIP("the contents are not watched under AddressSanitizer");
        QCOMPARE(FreedWatch::seen(), FreedWatch::Seen::Zero);
    }

    void lengthValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::addRow("digits") << "8" << true << 8;
        QTest::addRow("leading zeros") << "007" << true << 7;
        QTest::addRow("leading blanks") << "  \t12" << true << 12;
        QTest::addRow("plus") << "+5" << true << 5;
        QTest::addRow("minus") << "-5" << true << -5;
        QTest::addRow("int max") << "2147483647" << true << 2147483647;
        QTest::addRow("int min") << "-2147483648" << true << int(-2147483648LL);
        QTest::addRow("above int max") << "2147483648" << false << 0;
        QTest::addRow("below int min") << "-2147483649" << false << 0;
        QTest::addRow("huge") << "99999999999999999999" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("blanks only") << "  " << false << 0;
        QTest::addRow("sign only") << "-" << false << 0;
        QTest::addRow("two signs") << "--5" << false << 0;
        QTest::addRow("blank after sign") << "- 5" << false << 0;
        QTest::addRow("trailing blank") << "5 " << false << 0;
        QTest::addRow("letters") << "ab" << false << 0;
        QTest::addRow("hex") << "0x10" << false << 0;
        QTest::addRow("decimal point") << "1.5" << false << 0;
        QTest::addRow("full-width digit") << "１" << false << 0;
    }
    void lengthValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const std::optional<qint32> result = LengthValue(text);
        QCOMPARE(result.has_value(), converts);
        if (converts)
            QCOMPARE(*result, value);
    }

    void belowRejectsOnlyTheTop()
    {
        // 2^32 = 127 * 33818640 + 16: the 16 values at the very top would make
        // codes 0 to 15 a little likelier, so they are drawn again.
        const quint32 top = 0xFFFFFFFFu;
        ScriptedRandom random({ 5, 126, 127, top, top - 15, top - 16, 0 });
        QCOMPARE(random.below(127), 5u);
        QCOMPARE(random.below(127), 126u);
        QCOMPARE(random.below(127), 0u);
        QCOMPARE(random.below(127), (top - 16) % 127); // skipped top and top - 15
        QCOMPARE(random.draws(), 6);
        QCOMPARE(random.below(127), 0u);
    }

    void belowPowerOfTwoRejectsNothing()
    {
        ScriptedRandom random({ 0xFFFFFFFFu });
        QCOMPARE(random.below(256), 255u);
        QCOMPARE(random.draws(), 1);
    }

    void systemRandomAcrossBlocks()
    {
        // 2000 draws cross several refills. A pair of equal 32-bit values among
        // them turns up with odds of about 2000^2 / 2^33, under 1 in 2000;
        // three such pairs with odds below 1 in 10^10.
        RandomSource &random = SystemRandom();
        QSet<quint32> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(random.next32());
        QVERIFY(seen.size() >= 1998);
        QCOMPARE(&random, &SystemRandom());
    }
};

QTEST_APPLESS_MAIN(TestCore)
#include "tst_core.moc"
