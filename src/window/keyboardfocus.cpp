// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/keyboardfocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

namespace {

void MoveTabStopToChecked(const QList<QAbstractButton *> &choices)
{
    for (QAbstractButton *choice : choices) {
        const Qt::FocusPolicy policy = choice->focusPolicy();
        choice->setFocusPolicy(
            Qt::FocusPolicy(choice->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

// A click beside a choice's caption focuses it without checking it, and Qt
// then makes it the tab stop (Qt 6.4 checked; tests/support/windowchecks.h
// checks each Qt); leaving the group puts the stop back.
class TabStopKeeper final : public QObject
{
public:
    TabStopKeeper(const QList<QAbstractButton *> &choices)
        : QObject(choices.front())
        , choices(choices)
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            MoveTabStopToChecked(choices);
        return false;
    }

private:
    QList<QAbstractButton *> choices;
};

} // namespace

void KeepTabStopOnCheckedChoice(const QList<QAbstractButton *> &choices)
{
    if (choices.isEmpty())
        return;
    auto *keeper = new TabStopKeeper(choices);
    for (QAbstractButton *choice : choices) {
        choice->installEventFilter(keeper);
        QObject::connect(choice, &QAbstractButton::toggled, keeper,
                         [choices] { MoveTabStopToChecked(choices); });
    }
    MoveTabStopToChecked(choices);
}

bool KeepFocusOnDisabledControl(const QWidget &window)
{
    const QWidget *focused = window.focusWidget();
    return focused && !focused->isEnabled();
}
