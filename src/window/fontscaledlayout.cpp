// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fontscaledlayout.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include <fontconfig/fontconfig.h>

namespace {

// The line height of the drawn fonts, DejaVu Sans and DejaVu Sans Mono at
// 9 pt, in pixels, as a number: a reference looked up by family name at run
// time ("Sans Serif") follows fontconfig to whatever family the desktop
// prefers, and a reference in Noto Sans, whose lines are a sixth taller,
// never lets the layout grow for it.
constexpr qreal DrawnLineHeight = 13.96875;

// Whether the font itself holds every character a password can: the
// printable ASCII ones.
bool HoldsPrintableAscii(const QFont &font)
{
    const QFontMetricsF metrics(font);
    for (char c = ' '; c <= '~'; ++c)
        if (!metrics.inFont(QLatin1Char(c)))
            return false;
    return true;
}

// Qt reports a font fixed pitch when fontconfig found every glyph in it to
// advance equally (Noto Sans Mono, with glyphs of other widths beyond ASCII,
// is not). The flag cannot promise that a password's characters come from the
// font rather than from a fallback, so the font is asked for each of them;
// asking loads no glyph, where measuring their advances would load them all.
bool FixedPitch(const QFont &font)
{
    return QFontInfo(font).fixedPitch() && HoldsPrintableAscii(font);
}

// The password in the desktop's fixed-width font, where l, I and 1 or O and 0
// cannot be mistaken, and no smaller than the window's own text.
QFont PasswordFont(const QFont &windowFont)
{
    QFont font = ChosenMonospace(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (font.pointSizeF() > 0 && windowFont.pointSizeF() > font.pointSizeF())
        font.setPointSizeF(windowFont.pointSizeF());
    return FixedPitchFont(font);
}

// The height a caption's line needs, centred in its control as Qt draws it:
// a script the font lacks comes from a fallback font whose line is taller
// (Thai's, a third taller than DejaVu Sans's), and whose marks may reach past
// even that line (Devanagari's vowel signs above the letters).
qreal CaptionHeight(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const qreal beyond
        = std::max({ 0.0, -line.ascent() - ink.top(), ink.bottom() - line.descent() });
    return line.ascent() + line.descent() + 2 * beyond;
}

// Heights grow with the line height, the window font's and each caption's.
// Widths grow as far as the widest caption needs in the font itself: no
// average character width stands for the captions in every family. The
// password font's lines are measured once it is chosen
// (PasswordFontWhenNeeded).
qreal LayoutScale(const QWidget &window, const QHash<const QWidget *, QString> &boxTexts)
{
    qreal factor = std::max(1.0, QFontMetricsF(window.font()).height() / DrawnLineHeight);
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(control);
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        if (label || button) {
            // A pixel more: placing the edges by rounding may take one away.
            factor = std::max(factor, (control->sizeHint().width() + 1) / qreal(control->width()));
            const QString text = label ? label->text() : button->text();
            factor = std::max(factor, CaptionHeight(control->font(), text) / control->height());
        }
        // A group box's title, which a translation may make the longest caption.
        else if (qobject_cast<const QGroupBox *>(control))
            factor = std::max(factor,
                              (control->minimumSizeHint().width() + 1) / qreal(control->width()));
    }
    // A box's text, with the frame, the 2 pixels QLineEdit keeps beside it
    // inside the frame (Qt 6.4 to 6.8) and one for rounding the box's edges.
    for (auto box = boxTexts.begin(); box != boxTexts.end(); ++box) {
        const QWidget &control = *box.key();
        const int frame
            = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
        const qreal needed = std::ceil(QFontMetricsF(control.font()).horizontalAdvance(box.value()))
            + 2 * frame + 5;
        factor = std::max(factor, needed / control.width());
    }
    return factor;
}

// By its edges, so controls that touch keep touching.
QRect ScaledRect(const QRect &rect, qreal factor)
{
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    const int right = qRound((rect.x() + rect.width()) * factor);
    const int bottom = qRound((rect.y() + rect.height()) * factor);
    return QRect(left, top, right - left, bottom - top);
}

// The window's controls where the form placed them, to grow from by a factor.
struct DrawnLayout
{
    QList<std::pair<QWidget *, QRect>> controls;
    QSize size;
};

DrawnLayout Drawn(QWidget &window)
{
    DrawnLayout drawn { {}, window.size() };
    for (QWidget *control : window.findChildren<QWidget *>()) {
        QWidget *parent = control->parentWidget();
        if (parent == &window || qobject_cast<QGroupBox *>(parent))
            drawn.controls.append({ control, control->geometry() });
    }
    return drawn;
}

void PlaceScaled(QWidget &window, const DrawnLayout &drawn, qreal factor)
{
    for (const auto &[control, rect] : drawn.controls)
        control->setGeometry(ScaledRect(rect, factor));
    window.setFixedSize(ScaledRect(QRect(QPoint(), drawn.size), factor).size());
    // Right to left, each control takes its place mirrored within its parent,
    // as Qt's layouts place theirs; the controls draw their own insides
    // mirrored (check marks, captions, group titles) from the direction.
    if (window.layoutDirection() == Qt::RightToLeft)
        for (const auto &[control, rect] : drawn.controls)
            control->setGeometry(QStyle::visualRect(
                Qt::RightToLeft, control->parentWidget()->rect(), control->geometry()));
}

// Finding and loading the password's font (a fontconfig match, then a second
// font file with a fontconfig match of its own for how to render it) is most
// of what the window adds to its form's start, and the box stays empty until
// the first press: the font is set once the box has been drawn for the first
// time, from the event loop after that frame, or at once when the box is
// given text before then. Both happen on the one thread of the window, so a
// press never finds the box without it. The layout grows then if the font's
// lines need more room.
class PasswordFontWhenNeeded final : public QObject
{
public:
    PasswordFontWhenNeeded(QWidget &window, QLineEdit &box, DrawnLayout drawn, qreal factor)
        : QObject(&box)
        , window(window)
        , box(box)
        , drawn(std::move(drawn))
        , factor(factor)
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textChanged, this, &PasswordFontWhenNeeded::apply);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            box.removeEventFilter(this);
            QTimer::singleShot(0, this, &PasswordFontWhenNeeded::apply);
        }
        return false;
    }

    void apply()
    {
        if (done)
            return;
        done = true;
        box.removeEventFilter(this);
        disconnect(&box, nullptr, this, nullptr);
        box.setFont(PasswordFont(window.font()));
        const qreal needed = QFontMetricsF(box.font()).height() / DrawnLineHeight;
        if (needed > factor)
            PlaceScaled(window, drawn, needed);
    }

private:
    QWidget &window;
    QLineEdit &box;
    const DrawnLayout drawn;
    const qreal factor;
    bool done = false;
};

} // namespace

QFont ChosenMonospace(const QFont &font)
{
    if (font.family().compare(QLatin1String("monospace"), Qt::CaseInsensitive) != 0)
        return font;
    // Qt resolves "monospace" by having fontconfig sort every installed font
    // by preference and keeping the first (Qt 6.4 checked); fontconfig's
    // match, with the same substitutions, finds that one without the sort.
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return font;
    QFont chosen = font;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("monospace"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *family = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            chosen.setFamilies({ QString::fromUtf8(reinterpret_cast<const char *>(family)) });
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return chosen;
}

QFont FixedPitchFont(const QFont &font)
{
    QFont single = font;
    single.setStyleStrategy(QFont::NoFontMerging);
    if (FixedPitch(single))
        return single;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        QFont candidate = single;
        candidate.setFamilies({ family });
        if (FixedPitch(candidate))
            return candidate;
    }
    return font;
}

void ScaleLayoutToFonts(QWidget &window, QLineEdit &passwordBox,
                        const QHash<const QWidget *, QString> &boxTexts)
{
    const qreal factor = LayoutScale(window, boxTexts);
    DrawnLayout drawn = Drawn(window);
    PlaceScaled(window, drawn, factor);
    auto *passwordFont = new PasswordFontWhenNeeded(window, passwordBox, std::move(drawn), factor);
    // A desktop fixed-width font larger than the window's text needs a larger
    // layout: chosen now, so that the window never grows on the screen.
    if (QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF()
        > window.font().pointSizeF())
        passwordFont->apply();
}
