// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clipboard/secretclipboard.h"
#include "core/wipe.h"

#include <QClipboard>
#include <QGuiApplication>

// A command's view of a window's form, whichever edition's: each operation
// goes straight to the control of that name, so every repair shows at once.
// An edition derives from it and adds what its own interface asks.
template<class Edition, class Form> class FormControls : public Edition
{
public:
    explicit FormControls(Form &form)
        : form(form)
    { }

    QString lengthText() const override { return form.txtLength->text(); }
    void setLengthText(const QString &text) override { form.txtLength->setText(text); }
    QString charsText() const override { return form.txtChars->text(); }
    void setCharsText(const QString &text) override { form.txtChars->setText(text); }
    QString passwordText() const override { return form.txtPassword->text(); }
    void setPasswordText(const QString &text) override
    {
        // The box lets go of its previous password, and of the copy of it
        // that it draws (its display text), without wiping either.
        QString previous = form.txtPassword->text();
        QString shown = form.txtPassword->displayText();
        form.txtPassword->setText(text);
        Wipe(previous);
        Wipe(shown);
    }
    void setGenerateEnabled(bool enabled) override { form.cmdOK->setEnabled(enabled); }
    bool anyChecked() const override { return form.optAny->isChecked(); }
    Qt::CheckState lowercaseState() const override { return form.chkLowercase->checkState(); }
    void setLowercaseState(Qt::CheckState state) override
    {
        form.chkLowercase->setCheckState(state);
    }
    Qt::CheckState uppercaseState() const override { return form.chkUppercase->checkState(); }
    void putSecretOnClipboard(const QString &password) override
    {
        PutSecretOnClipboard(*QGuiApplication::clipboard(), password);
        copied = true;
    }

    // Whether the press put a password on the clipboard.
    bool copiedPassword() const { return copied; }

protected:
    Form &form;

private:
    bool copied = false;
};
