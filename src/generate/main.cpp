// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/main.h"
#include "ui_main.h"

#include "core/onlynumeric.h"
#include "core/randomsource.h"
#include "generate/application.h"
#include "generate/generatecommand.h"
#include "window/announcement.h"
#include "window/form.h"
#include "window/formcontrols.h"
#include "window/keyboardfocus.h"
#include "window/typedkey.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace generate {

namespace {

// The main edition's view of its form adds the choice of "These characters:",
// and shows the start of a refilled list, not its end.
class WindowControls final : public FormControls<GenerateControls, Ui::TfrmMain>
{
public:
    using FormControls::FormControls;

    bool thisChecked() const override { return form.optThis->isChecked(); }
    void setCharsText(const QString &text) override
    {
        FormControls::setCharsText(text);
        form.txtChars->home(false);
    }
};

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    SetUpFixedForm(*this, *ui->cmdOK, *ui->txtPassword, *ui->txtChars, *ui->optAny, *ui->optThis);
    move(192, 103);
    ui->cmdOK->setFocus();

    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmMain::cmdOKClick);
    // Toggled rather than clicked, so choosing with the arrow keys acts too.
    connect(ui->optAny, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optAnyClick();
    });
    connect(ui->optThis, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optThisClick();
    });
    ui->txtLength->installEventFilter(this);
    ui->txtPassword->installEventFilter(this);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::cmdOKClick()
{
    WindowControls controls(*ui);
    RunGenerateCommand(controls, SystemRandom());
    ShowStrength(*ui->txtPassword, StrengthHint(controls));
    // Every password this edition copies is drawn by the press.
    AnnouncePress(*ui->cmdOK,
                  controls.copiedPassword() ? PressOutcome::NewPassword
                                            : PressOutcome::NothingCopied);
}

void TfrmMain::txtLengthKeyPress(int &key)
{
    key = OnlyNumeric(key);
}

void TfrmMain::txtPasswordKeyPress(int &key)
{
    key = 0;
}

void TfrmMain::optAnyClick()
{
    ui->txtChars->setEnabled(false);
}

void TfrmMain::optThisClick()
{
    ui->txtChars->setEnabled(true);
}

void TfrmMain::AppException(std::exception_ptr)
{
    // Failures are never shown: the event that raised one simply ends.
}

void TfrmMain::FormCreate()
{
    if (auto *app = qobject_cast<GenerateApplication *>(QCoreApplication::instance()))
        app->setOnException(&TfrmMain::AppException);
    ShowDefaultChars(*ui->txtChars);
}

bool TfrmMain::focusNextPrevChild(bool next)
{
    return KeepFocusOnDisabledControl(*this) || QWidget::focusNextPrevChild(next);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only typed characters are filtered; Backspace, Delete, arrows and
    // shortcuts such as paste reach the box untouched.
    if (event->type() == QEvent::KeyPress) {
        int key = TypedKey(*static_cast<QKeyEvent *>(event));
        if (key != 0) {
            if (watched == ui->txtLength)
                txtLengthKeyPress(key);
            else if (watched == ui->txtPassword)
                txtPasswordKeyPress(key);
            if (key == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace generate
