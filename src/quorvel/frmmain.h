// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmMain;
}

namespace quorvel {

// The first edition's one window: its controls come from frmmain.ui, its
// handlers are named after the control and the event.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    void FormLoad();
    void cmdOKClick();
    // Sets key to 0 for anything but a digit or backspace; the box then
    // discards it.
    void txtLengthKeyPress(int &key);
    void optAnyClick();
    void optThisClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::unique_ptr<Ui::frmMain> ui;
};

} // namespace quorvel
