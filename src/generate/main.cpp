// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/main.h"
#include "ui_main.h"

#include "clipboard/secretclipboard.h"
#include "core/defaultchars.h"
#include "core/onlynumeric.h"
#include "core/randomsource.h"
#include "generate/application.h"
#include "generate/generatecommand.h"
#include "window/fontscaledlayout.h"
#include "window/keyboardfocus.h"
#include "window/typedkey.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace generate {

namespace {

// The generate command's view of the window: each operation goes straight to
// its control, so every repair shows up at once.
class WindowControls final : public GenerateControls
{
public:
    explicit WindowControls(Ui::TfrmMain &form)
        : form(form)
    { }

    QString lengthText() const override { return form.txtLength->text(); }
    void setLengthText(const QString &text) override { form.txtLength->setText(text); }
    QString charsText() const override { return form.txtChars->text(); }
    void setCharsText(const QString &text) override
    {
        form.txtChars->setText(text);
        form.txtChars->home(false);
    }
    QString passwordText() const override { return form.txtPassword->text(); }
    void setPasswordText(const QString &text) override { form.txtPassword->setText(text); }
    void setGenerateEnabled(bool enabled) override { form.cmdOK->setEnabled(enabled); }
    bool anyChecked() const override { return form.optAny->isChecked(); }
    bool thisChecked() const override { return form.optThis->isChecked(); }
    Qt::CheckState lowercaseState() const override { return form.chkLowercase->checkState(); }
    void setLowercaseState(Qt::CheckState state) override
    {
        form.chkLowercase->setCheckState(state);
    }
    Qt::CheckState uppercaseState() const override { return form.chkUppercase->checkState(); }

    bool copySecretToClipboard(const QString &password) override
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        PutSecretOnClipboard(*clipboard, password);
        return true;
    }

private:
    Ui::TfrmMain &form;
};

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    // A fixed single border: no maximize button, and the size cannot change.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    move(192, 103);
    ScaleLayoutToFonts(*this, *ui->txtPassword);
    KeepTabStopOnCheckedChoice({ ui->optAny, ui->optThis });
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
    if (const auto hint = StrengthHint(controls)) {
        ui->txtPassword->setToolTip(*hint);
        ui->txtPassword->setAccessibleDescription(*hint);
    }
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
    ui->txtChars->setText(DefaultChars);
    // Show the start of a text longer than the box, not its end.
    ui->txtChars->home(false);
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
