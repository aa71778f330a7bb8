// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorvel/frmmain.h"

#include "clipboard/secretclipboard.h"
#include "core/defaultchars.h"
#include "core/onlynumeric.h"
#include "core/randomsource.h"
#include "quorvel/quorvelcommand.h"
#include "ui_frmmain.h"
#include "window/fontscaledlayout.h"
#include "window/keyboardfocus.h"
#include "window/typedkey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace quorvel {

namespace {

// The command's view of the real controls.
class WindowControls final : public QuorvelControls
{
public:
    explicit WindowControls(Ui::frmMain &ui)
        : ui(ui)
    { }

    QString lengthText() const override { return ui.txtLength->text(); }
    void setLengthText(const QString &text) override { ui.txtLength->setText(text); }
    QString charsText() const override { return ui.txtChars->text(); }
    void setCharsText(const QString &text) override { ui.txtChars->setText(text); }
    QString passwordText() const override { return ui.txtPassword->text(); }
    void setPasswordText(const QString &text) override { ui.txtPassword->setText(text); }
    void setGenerateEnabled(bool enabled) override { ui.cmdOK->setEnabled(enabled); }
    bool anyChecked() const override { return ui.optAny->isChecked(); }
    Qt::CheckState lowercaseState() const override { return ui.chkLowercase->checkState(); }
    void setLowercaseState(Qt::CheckState state) override { ui.chkLowercase->setCheckState(state); }
    Qt::CheckState uppercaseState() const override { return ui.chkUppercase->checkState(); }

    void clearClipboard() override { QGuiApplication::clipboard()->clear(); }
    void putSecretOnClipboard(const QString &password) override
    {
        PutSecretOnClipboard(*QGuiApplication::clipboard(), password);
    }

private:
    Ui::frmMain &ui;
};

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmMain>())
{
    ui->setupUi(this);
    // The layout is fixed to the pixel, so the window keeps its size, grown
    // only for a larger font.
    ScaleLayoutToFonts(*this, *ui->txtPassword);
    KeepTabStopOnCheckedChoice({ ui->optAny, ui->optThis });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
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
    ui->txtChars->setText(DefaultChars);
    // Show the start of the text, not the end where setText leaves the cursor.
    ui->txtChars->home(false);
}

void TfrmMain::cmdOKClick()
{
    WindowControls controls(*ui);
    RunQuorvelCommand(controls, SystemRandom());
    if (const auto hint = StrengthHint(controls)) {
        ui->txtPassword->setToolTip(*hint);
        ui->txtPassword->setAccessibleDescription(*hint);
    }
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
