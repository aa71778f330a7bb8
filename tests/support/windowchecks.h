// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both windows must do in a keyboard user's and a large-font user's
// hands, checked on whichever window a test passes in.

#include "core/defaultchars.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QtMath>

#include <utility>

template<typename T> T *WindowControl(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Everything a press may repair; a press on a default window repairs nothing.
struct Settings
{
    QString length;
    QString chars;
    bool charsEnabled = false;
    bool any = false;
    bool these = false;
    Qt::CheckState lower = Qt::Unchecked;
    Qt::CheckState upper = Qt::Unchecked;

    static Settings of(const QWidget &window)
    {
        return { WindowControl<QLineEdit>(window, "txtLength")->text(),
                 WindowControl<QLineEdit>(window, "txtChars")->text(),
                 WindowControl<QLineEdit>(window, "txtChars")->isEnabled(),
                 WindowControl<QRadioButton>(window, "optAny")->isChecked(),
                 WindowControl<QRadioButton>(window, "optThis")->isChecked(),
                 WindowControl<QCheckBox>(window, "chkLowercase")->checkState(),
                 WindowControl<QCheckBox>(window, "chkUppercase")->checkState() };
    }
    bool operator==(const Settings &) const = default;
};

// Reaches the button as a keyboard user does, with Tab, so the window shows
// keyboard focus.
inline void TabToButton(QWidget &window)
{
    auto *ok = WindowControl<QPushButton>(window, "cmdOK");
    for (int i = 0; i < 20 && QApplication::focusWidget() != ok; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

inline void AddPressKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Space") << int(Qt::Key_Space) << 0;
    QTest::addRow("Return") << int(Qt::Key_Return) << 0;
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Ten presses of the key, each sent to whatever has the focus: ten passwords,
// one click each, the focus and its look still on the button and no setting
// changed. Passwords come from the real source; two equal 8-character ones in
// a row have odds below 1 in 10^12, so "differs" never fails by chance.
inline void VerifyKeyPresses(QWidget &window)
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *ok = WindowControl<QPushButton>(window, "cmdOK");
    auto *password = WindowControl<QLineEdit>(window, "txtPassword");
    TabToButton(window);
    if (QTest::currentTestFailed())
        return;
    const Settings before = Settings::of(window);
    const QImage look = ok->grab().toImage();
    QSignalSpy clicks(ok, &QAbstractButton::clicked);

    QString previous = password->text();
    for (int press = 1; press <= 10; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.size(), press);
        QCOMPARE(QApplication::focusWidget(), ok);
        QCOMPARE(password->text().size(), 8);
        QVERIFY2(password->text() != previous, "a press gave no new password");
        previous = password->text();
    }
    QVERIFY(Settings::of(window) == before);
    QVERIFY2(ok->grab().toImage() == look, "the button lost its focus look");
}

// Records every control that gains or loses the focus, as a screen reader
// hears of it.
class FocusChanges final : public QObject
{
public:
    FocusChanges() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            seen.append(watched->objectName());
        return false;
    }
    QStringList seen;
};

// A screen reader's press (the button's accessible action) sends the focus
// nowhere: wherever it was, on the button or in a box, no control gains or
// loses it on the way.
inline void VerifyAccessiblePressKeepsFocus(QWidget &window)
{
    auto *ok = WindowControl<QPushButton>(window, "cmdOK");
    auto *password = WindowControl<QLineEdit>(window, "txtPassword");
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(ok);
    QVERIFY(button && button->actionInterface());
    for (QWidget *focused :
         { static_cast<QWidget *>(ok), WindowControl<QWidget>(window, "txtLength") }) {
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        const QString before = password->text();
        QSignalSpy clicks(ok, &QAbstractButton::clicked);
        const FocusChanges changes;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(clicks.size() == 1 || clicks.wait());
        QCOMPARE(changes.seen, QStringList());
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY2(password->text() != before, "the press gave no new password");
    }
}

// Tab, and Shift+Tab from the other side, enter the group of choices at the
// checked one, in both of its states, even after a click beside the other
// choice's caption focused that one; the arrow keys still choose.
inline void VerifyTabEntersAtTheCheckedChoice(QWidget &window, const char *before)
{
    auto *any = WindowControl<QRadioButton>(window, "optAny");
    auto *these = WindowControl<QRadioButton>(window, "optThis");
    for (QRadioButton *checked : { these, any }) {
        checked->setChecked(true);
        QRadioButton *other = checked == these ? any : these;
        // Beside the caption: focuses the choice without choosing it.
        QTest::mouseClick(other, Qt::LeftButton, {},
                          QPoint(other->width() - 2, other->height() / 2));
        QVERIFY(checked->isChecked());

        WindowControl<QWidget>(window, before)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), checked);
        QTest::keyClick(checked, Qt::Key_Tab);
        QWidget *after = QApplication::focusWidget();
        QVERIFY(after != any && after != these);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), checked);
    }
    QTest::keyClick(any, Qt::Key_Down);
    QVERIFY(these->isChecked());
    QCOMPARE(QApplication::focusWidget(), these);
    QVERIFY(WindowControl<QLineEdit>(window, "txtChars")->isEnabled());
}

// The forms were drawn for DejaVu Sans 9 pt; the tests that compare places
// and sizes with the forms use it whatever family fontconfig maps Qt's
// default "Sans Serif" to.
inline void UseDrawnFont()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// The application fonts a window must fit: each size in each family users'
// desktops bring (DejaVu on a bare Debian, Noto Sans on KDE Plasma, Cantarell
// on GNOME), the desktops' own defaults among them, Qt's default as fontconfig
// maps it here, and fonts much wider for their height. "family" names what the
// row needs installed: without it the row skips, so the suite passes on a
// machine with DejaVu alone. With languages, every font comes once in each,
// named in the column "language".
inline void AddFontRows(const QStringList &languages = { QString() })
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("language");
    for (const QString &language : languages) {
        const QByteArray in
            = language.isEmpty() ? QByteArray() : (language + QStringLiteral(", ")).toUtf8();
        QTest::addRow("%sQt's default, Sans Serif 9 pt", in.constData())
            << QFont(QStringLiteral("Sans Serif"), 9) << QString() << language;
        for (const char *family : { "DejaVu Sans", "Noto Sans", "Cantarell" }) {
            for (int points : { 9, 10, 11, 14, 18, 24 }) {
                const char *desktop = "";
                if (points == 10 && qstrcmp(family, "Noto Sans") == 0)
                    desktop = " (KDE Plasma's default)";
                else if (points == 11 && qstrcmp(family, "Cantarell") == 0)
                    desktop = " (GNOME's default)";
                QTest::addRow("%s%s %d pt%s", in.constData(), family, points, desktop)
                    << QFont(QLatin1String(family), points) << QString::fromLatin1(family)
                    << language;
            }
        }
        QFont bold(QStringLiteral("DejaVu Sans"), 11);
        bold.setBold(true);
        QTest::addRow("%swide font, DejaVu Sans Bold 11 pt", in.constData())
            << bold << QStringLiteral("DejaVu Sans") << language;
        QTest::addRow("%swide font, DejaVu Sans Mono 11 pt", in.constData())
            << QFont(QStringLiteral("DejaVu Sans Mono"), 11) << QStringLiteral("DejaVu Sans Mono")
            << language;
    }
}

// A password shows in the font as a keyboard user reads it back: every
// character one advance wide, so the characters line up under each other,
// by Qt's account and by the glyphs' own advances, and l, I, 1 and O, 0
// drawn differently.
inline void VerifyFixedPitch(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(family));
    const QFontMetricsF metrics(font);
    const QString sample = QStringLiteral("lI1O0Wmi.@ ~");
    for (const QChar c : sample)
        QVERIFY2(metrics.horizontalAdvance(c) == metrics.horizontalAdvance(sample[0]),
                 qPrintable(family + QStringLiteral(": the advance of ") + c));
    const auto glyph = [&](QChar c) {
        const int side = qCeil(metrics.height() * 2);
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(0, metrics.ascent()), QString(c));
        painter.end();
        return image;
    };
    for (const auto &[one, other] : { std::pair(u'l', u'I'), std::pair(u'l', u'1'),
                                      std::pair(u'I', u'1'), std::pair(u'O', u'0') })
        QVERIFY2(glyph(one) != glyph(other),
                 qPrintable(family + QStringLiteral(": ") + one + QStringLiteral(" looks like ")
                            + other));
}

namespace WindowChecksDetail {

inline QString Caption(const QWidget &control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(&control))
        return group->title();
    return {};
}

// Where the style draws a caption's text in the control, and how: a label's
// in its contents, a check box's or radio button's beside the box, a group
// box's title in its label's place; an empty rectangle for other controls.
inline std::pair<QRect, int> CaptionPlace(const QWidget &control)
{
    const QStyle *style = control.style();
    const int mnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &control)
        ? Qt::TextShowMnemonic
        : Qt::TextHideMnemonic;
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return { label->contentsRect(),
                 int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
                     | mnemonic };
    if (auto *button = qobject_cast<const QAbstractButton *>(&control); button
        && (qobject_cast<const QCheckBox *>(button)
            || qobject_cast<const QRadioButton *>(button))) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<const QCheckBox *>(button);
        const QRect rect = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        return { rect,
                 int(QStyle::visualAlignment(button->layoutDirection(),
                                             Qt::AlignLeft | Qt::AlignVCenter))
                     | mnemonic };
    }
    if (auto *group = qobject_cast<const QGroupBox *>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return { style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       group),
                 int(Qt::AlignLeft | group->alignment()) | mnemonic };
    }
    return {};
}

// The pixels a caption's text covers when drawn, without the clipping to its
// control that would hide what overflows, in the control's coordinates: the
// glyphs of whichever font draws them, so a fallback font's taller Thai or
// Devanagari marks and Hangul count as they show.
inline QRect DrawnCaption(const QWidget &control)
{
    const auto [place, flags] = CaptionPlace(control);
    const QString text = Caption(control);
    if (place.isEmpty() || text.isEmpty())
        return {};
    const int margin = 2 * place.height() + 2 * control.fontMetrics().height();
    QImage image(place.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.setLayoutDirection(control.layoutDirection());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(margin, margin), place.size()), flags, text);
    painter.end();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Past the edge of a glyph's outline, anti-aliasing leaves pixels
            // too faint to show; half covered is ink.
            if (qAlpha(line[x]) < 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .translated(place.topLeft() - QPoint(margin, margin));
}

// The part of a control that shows something, in its parent's coordinates: a
// box or button all of it, a caption its line of text, centred as Qt draws
// it, and every pixel its glyphs cover, so captions whose controls touch as
// drawn in the form may still not overlap.
inline QRect Ink(const QWidget &control)
{
    const bool caption = qobject_cast<const QLabel *>(&control)
        || qobject_cast<const QRadioButton *>(&control)
        || qobject_cast<const QCheckBox *>(&control);
    if (caption) {
        const int height = control.fontMetrics().height();
        const QRect r = control.geometry();
        return QRect(r.x(), r.y() + (r.height() - height) / 2, r.width(), height)
            | DrawnCaption(control).translated(r.topLeft());
    }
    return control.geometry();
}

// The widest text each box must show whole: a full-length password, the
// default list of allowed characters, two digits.
inline QString WidestText(const QWidget &control)
{
    if (control.objectName() == QLatin1String("txtPassword"))
        return QString(30, u'W');
    if (control.objectName() == QLatin1String("txtChars"))
        return DefaultChars;
    if (control.objectName() == QLatin1String("txtLength"))
        return QStringLiteral("99");
    return {};
}

// How far the cursor after text lies from the cursor before it in a box like
// box at width: QLineEdit scrolls a line whose text and cursor do not fit, so
// a box too narrow for text gives less than a box wide enough.
inline int CursorTravel(const QLineEdit &box, int width, const QString &text)
{
    QLineEdit probe;
    probe.setFont(box.font());
    probe.setFrame(box.hasFrame());
    probe.setTextMargins(box.textMargins());
    probe.resize(width, box.height());
    probe.setText(text);
    probe.setCursorPosition(0);
    const int start = probe.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    probe.setCursorPosition(int(text.size()));
    probe.grab(); // lays the line out as shown, scrolled where it must be
    return probe.inputMethodQuery(Qt::ImCursorRectangle).toRect().x() - start;
}

// A line edit's or button's text area, as the style gives it.
inline QRect TextArea(const QWidget &control)
{
    if (auto *box = qobject_cast<const QLineEdit *>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth
            = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return control.style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    }
    QStyleOptionButton option;
    option.initFrom(&control);
    if (auto *button = qobject_cast<const QPushButton *>(&control); button && button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
}

// What the widget and its style ask for to show the control's text whole.
inline void VerifyFits(const QWidget &control)
{
    const QFontMetrics metrics = control.fontMetrics();
    const QString name = control.objectName();
    if (auto *box = qobject_cast<const QLineEdit *>(&control)) {
        QVERIFY2(metrics.height() <= TextArea(control).height(), qPrintable(name));
        const QString widest = WidestText(control);
        QVERIFY2(CursorTravel(*box, box->width(), widest)
                     == CursorTravel(*box, 100 * box->width(), widest),
                 qPrintable(name + QStringLiteral(": its widest text scrolls")));
    } else if (qobject_cast<const QPushButton *>(&control)) {
        QVERIFY2(metrics.height() <= TextArea(control).height(), qPrintable(name));
        QVERIFY2(control.sizeHint().width() <= control.width(), qPrintable(name));
    } else if (qobject_cast<const QAbstractButton *>(&control)
               || qobject_cast<const QLabel *>(&control)) {
        QVERIFY2(metrics.height() <= control.height(), qPrintable(name));
        QVERIFY2(control.sizeHint().width() <= control.width(), qPrintable(name));
    } else if (qobject_cast<const QGroupBox *>(&control)) {
        QVERIFY2(control.minimumSizeHint().width() <= control.width(), qPrintable(name));
        // The title's line, and every pixel of its glyphs, lies above every
        // control of the group.
        const QRect title = DrawnCaption(control);
        for (const QWidget *child : control.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(child->y() >= metrics.height() && !title.intersects(Ink(*child)),
                     qPrintable(name + QStringLiteral(" title over ") + child->objectName()));
        }
    }
    // No glyph is cut off at the control's top or bottom edge (its width is
    // the caption's own, checked above).
    const QRect drawn = DrawnCaption(control);
    QVERIFY2(drawn.isNull() || (drawn.top() >= 0 && drawn.bottom() < control.height()),
             qPrintable(name
                        + QStringLiteral(": glyphs from %1 to %2 in a height of %3")
                              .arg(drawn.top())
                              .arg(drawn.bottom())
                              .arg(control.height())));
}

} // namespace WindowChecksDetail

// Every caption and box text fits its control, every control lies inside its
// parent, no two controls of one parent overlap, and the window stays fixed
// in size.
inline void VerifyLayoutFits(const QWidget &window)
{
    using namespace WindowChecksDetail;
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.size(), window.minimumSize());
    QList<const QWidget *> parents { &window };
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        parents.append(group);
    for (const QWidget *parent : parents) {
        const QList<QWidget *> controls
            = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Each caption's ink is drawn and scanned once, not once per pair.
        QList<QRect> inks;
        for (const QWidget *control : controls)
            inks.append(Ink(*control));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString name = controls[i]->objectName();
            QVERIFY2(parent->rect().contains(controls[i]->geometry()),
                     qPrintable(name + QStringLiteral(" outside")));
            VerifyFits(*controls[i]);
            if (QTest::currentTestFailed())
                return;
            for (qsizetype j = 0; j < controls.size(); ++j)
                QVERIFY2(
                    i == j || !inks[i].intersects(inks[j]),
                    qPrintable(name + QStringLiteral(" overlaps ") + controls[j]->objectName()));
        }
    }
}

// Sets the application font for one test and puts the previous one back.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QFont &font) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(previous); }

private:
    QFont previous = QApplication::font();
};

// At each font of AddFontRows the window grows by one factor from its drawn
// size (so it keeps its proportions), as it first shows and once its first
// press has shown the password in a fixed-pitch font, and then fits its texts.
template<typename Window> void VerifyLayoutAtFont(QSize drawn)
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    if (!family.isEmpty() && !QFontDatabase::hasFamily(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    const ApplicationFont applied(font);
    Window window;
    auto *password = WindowControl<QLineEdit>(window, "txtPassword");
    for (const bool pressed : { false, true }) {
        if (pressed) {
            WindowControl<QPushButton>(window, "cmdOK")->click();
            QVERIFY(!password->text().isEmpty());
            VerifyFixedPitch(password->font());
            VerifyLayoutFits(window);
        }
        const qreal across = window.width() / qreal(drawn.width());
        const qreal down = window.height() / qreal(drawn.height());
        QVERIFY2(qAbs(across - down) < 0.01, "the window lost its proportions");
    }
}

// The password shows in a fixed-pitch font from the first press on, a press
// the moment the window shows too, before its first frame is drawn, and keeps
// it once the frame is drawn; without a press, the box has that font once the
// window has drawn its first frame.
template<typename Window> void VerifyPasswordFontFromFirstPress()
{
    for (const bool press : { true, false }) {
        Window window;
        auto *password = WindowControl<QLineEdit>(window, "txtPassword");
        window.show();
        if (press) {
            WindowControl<QPushButton>(window, "cmdOK")->click();
            QVERIFY(!password->text().isEmpty());
            VerifyFixedPitch(password->font());
        }
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(QFontInfo(password->font()).fixedPitch());
        VerifyFixedPitch(password->font());
        VerifyLayoutFits(window);
        if (QTest::currentTestFailed())
            return;
    }
}

// A smaller font keeps the layout as drawn.
template<typename Window> void VerifySmallerFontKeepsTheDrawnLayout(QSize drawn)
{
    QFont small = QApplication::font();
    small.setPointSize(6);
    const ApplicationFont applied(small);
    Window window;
    QCOMPARE(window.size(), drawn);
}
