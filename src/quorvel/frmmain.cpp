// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/frmmain.h"

#include "core/onlynumeric.h"
#include "core/randomsource.h"
#include "quorvel/quorvelcommand.h"
#include "ui_frmmain.h"
#include "window/announcement.h"
#include "window/form.h"
#include "window/formcontrols.h"
#include "window/keyboardfocus.h"
#include "window/typedkey.h"

#include <QKeyEvent>

namespace quorvel {

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmMain>())
{
    ui->setupUi(this);
    SetUpFixedForm(*this, *ui->cmdOK, *ui->txtPassword, *ui->txtChars, *ui->optAny, *ui->optThis);
    // The first control in the tab order that can take the focus.
    ui->txtPassword->setFocus();

    ui->txtLength->installEventFilter(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmMain::cmdOKClick);
    // toggled rather than clicked, so choosing with the arrow keys acts too.
    connect(ui->optAny, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optAnyClick();
    });
    connect(ui->optThis, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optThisClick();
    });

    FormLoad();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormLoad()
{
    ShowDefaultChars(*ui->txtChars);
}

void TfrmMain::cmdOKClick()
{
    FormControls<QuorvelControls, Ui::frmMain> controls(*ui);
    const bool drawn = RunQuorvelCommand(controls, SystemRandom());
    ShowStrength(*ui->txtPassword, StrengthHint(controls));
    // A length that is no number copies the password the box still shows.
    AnnouncePress(*ui->cmdOK,
                  !controls.copiedPassword() ? PressOutcome::NothingCopied
                      : drawn                ? PressOutcome::NewPassword
                                             : PressOutcome::SameAgain);
}

void TfrmMain::txtLengthKeyPress(int &key)
{
    key = OnlyNumeric(key);
}

void TfrmMain::optAnyClick()
{
    ui->txtChars->setEnabled(false);
}

void TfrmMain::optThisClick()
{
    ui->txtChars->setEnabled(true);
}

bool TfrmMain::focusNextPrevChild(bool next)
{
    return KeepFocusOnDisabledControl(*this) || QWidget::focusNextPrevChild(next);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only typed characters are filtered: shortcuts, arrows, Backspace and
    // Delete reach the box untouched, so pasting and undo keep working.
    if (watched == ui->txtLength && event->type() == QEvent::KeyPress) {
        int key = TypedKey(static_cast<const QKeyEvent &>(*event));
        if (key != 0) {
            txtLengthKeyPress(key);
            if (key == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvel
