// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <exception>
#include <memory>

namespace Ui {
class TfrmMain;
}

namespace generate {

// The main edition's window. Its controls live in the form (main.ui); the
// generate button runs the generate command on them. The unit keeps the name
// Main that the main edition's documents give it; the first edition's window
// lives in frmmain, after its form.
class TfrmMain final : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    void cmdOKClick();
    void txtLengthKeyPress(int &key);
    void txtPasswordKeyPress(int &key);
    void optAnyClick();
    void optThisClick();
    static void AppException(std::exception_ptr failure);
    void FormCreate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::unique_ptr<Ui::TfrmMain> ui;
};

} // namespace generate
