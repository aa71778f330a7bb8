// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/passwordbox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

// QLineEdit::paintEvent measures `text() + preeditAreaText()`, a new string
// that Qt 6.8 builds (QStringBuilder) and frees unwiped on every paint; Qt 6.4
// shares the text there instead. So the box's paint event is taken over here
// and draws what QLineEdit draws for a read-only box, with public API only:
// its panel, its display text (the copy QLineEdit keeps for drawing, shared,
// never copied) and the selection, scrolled to keep the cursor in view.
//
// QLineEdit maps a pointer position to a character through the scroll its own
// paint event sets, which therefore stays 0; the box's mouse events are moved
// by this painter's scroll so a selection lands where it is drawn.
class PasswordPainter : public QObject
{
public:
    explicit PasswordPainter(QLineEdit &box)
        : QObject(&box)
        , box(box)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &box)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paint();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return moveMouseEvent(*static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // QLineEdit's margin beside its text inside the contents (Qt 6.4 to 6.8).
    static constexpr int HorizontalMargin = 2;

    QStyleOptionFrame panelOption() const
    {
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.rect = box.contentsRect();
        option.lineWidth = box.hasFrame()
            ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box)
            : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (box.isReadOnly())
            option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        return option;
    }

    void paint()
    {
        QPainter painter(&box);
        const QStyleOptionFrame option = panelOption();
        box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);

        const QRect contents = box.style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                                   .marginsRemoved(box.textMargins());
        painter.setClipRect(contents);
        const QFontMetrics metrics(box.font());
        const QRect line(contents.x() + HorizontalMargin,
                         contents.y() + (contents.height() - metrics.height() + 1) / 2,
                         contents.width() - 2 * HorizontalMargin, metrics.height());

        // Shares the box's display text; the layout and its shaping go with
        // this function, so the box's wipe of a replaced text is the last.
        QTextLayout layout(box.displayText(), box.font(), &box);
        QTextOption textOption;
        textOption.setTextDirection(box.layoutDirection());
        textOption.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(textOption);
        layout.beginLayout();
        const QTextLine textLine = layout.createLine();
        layout.endLayout();

        scrollToCursor(textLine, line.width(), metrics);
        const QPalette &palette = box.palette();
        QList<QTextLayout::FormatRange> selections;
        if (box.hasSelectedText()) {
            QTextLayout::FormatRange selected;
            selected.start = box.selectionStart();
            selected.length = box.selectionEnd() - box.selectionStart();
            selected.format.setBackground(palette.brush(QPalette::Highlight));
            selected.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(selected);
        }
        painter.setPen(palette.text().color());
        layout.draw(&painter, QPointF(line.x() - scroll, line.y()), selections, contents);
    }

    // QLineEdit's rule: a text that fits stands at the start; a longer one
    // scrolls only as far as it takes to keep the cursor in view.
    void scrollToCursor(const QTextLine &line, int width, const QFontMetrics &metrics)
    {
        const int leftBearing = std::max(0, -metrics.minLeftBearing());
        const int rightBearing = std::max(0, -metrics.minRightBearing());
        const int cursor = qRound(line.cursorToX(box.cursorPosition()));
        const int used = qRound(line.naturalTextWidth()) + 1 + leftBearing + rightBearing;
        if (used <= width)
            scroll = -leftBearing;
        else if (cursor - scroll >= width)
            scroll = cursor - width + 1;
        else if (cursor - scroll < 0 && scroll < used)
            scroll = cursor;
        else if (used - scroll < width)
            scroll = used - width + 1;
        else
            scroll = std::max(0, scroll);
    }

    bool moveMouseEvent(QMouseEvent &event)
    {
        if (scroll == 0 || moving)
            return false;
        QMouseEvent moved(event.type(), event.position() + QPointF(scroll, 0),
                          event.scenePosition(), event.globalPosition(), event.button(),
                          event.buttons(), event.modifiers(), event.pointingDevice());
        moving = true;
        QCoreApplication::sendEvent(&box, &moved);
        moving = false;
        event.setAccepted(moved.isAccepted());
        return true;
    }

    QLineEdit &box;
    int scroll = 0;
    bool moving = false;
};

} // namespace

void DrawPasswordWithoutCopies(QLineEdit &box)
{
    box.installEventFilter(new PasswordPainter(box));
}
