// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontscaledlayout.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QWidget>

#include <algorithm>

namespace {

// What Qt itself shows when no desktop theme names a font; the layouts were
// drawn for these.
QFont ReferenceFont()
{
    return QFont(QStringLiteral("Sans Serif"), 9);
}

QFont ReferencePasswordFont()
{
    QFont font(QStringLiteral("monospace"), 9);
    // Steers font matching to a fixed-width face when no family has the name above.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont PasswordFont(const QFont &windowFont)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1; a system font like that keeps its size.
    if (font.pointSizeF() > 0 && windowFont.pointSizeF() > font.pointSizeF())
        font.setPointSizeF(windowFont.pointSizeF());
    return font;
}

qreal LayoutScale(const QFont &windowFont, const QFont &passwordFont)
{
    const QFontMetricsF reference(ReferenceFont());
    const QFontMetricsF window(windowFont);
    const QFontMetricsF password(passwordFont);
    const QFontMetricsF referencePassword(ReferencePasswordFont());
    // The 1.0 keeps small fonts from shrinking the layout. Ratios of 1.2, 1.1 and 0.9 give 1.2.
    return std::max({ 1.0, window.height() / reference.height(),
                      window.averageCharWidth() / reference.averageCharWidth(),
                      password.height() / referencePassword.height() });
}

// By its edges, so controls that touch keep touching.
QRect ScaledRect(const QRect &rect, qreal factor)
{
    // At factor 1.5, x 5 and width 5 give edges 8 and 15, so a neighbour at x 10 also starts at
    // 15. Rounding the width by itself would give 8 and overlap it by a pixel.
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    const int right = qRound((rect.x() + rect.width()) * factor);
    const int bottom = qRound((rect.y() + rect.height()) * factor);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

void ScaleLayoutToFonts(QWidget &window, QWidget &passwordBox)
{
    // Must come before LayoutScale, which measures the font set here.
    passwordBox.setFont(PasswordFont(window.font()));
    const qreal factor = LayoutScale(window.font(), passwordBox.font());
    for (QWidget *control : window.findChildren<QWidget *>()) {
        QWidget *parent = control->parentWidget();
        // Geometry is relative to the parent, so a group box and its contents scale alike. Deeper
        // children, such as the inner parts of a compound control, are left to their parent. A
        // second call would scale the enlarged places again.
        if (parent == &window || qobject_cast<QGroupBox *>(parent))
            control->setGeometry(ScaledRect(control->geometry(), factor));
    }
    window.setFixedSize(ScaledRect(QRect(QPoint(), window.size()), factor).size());
}
