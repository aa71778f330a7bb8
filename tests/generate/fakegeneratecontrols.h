// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generate/generatecommand.h"
#include "support/controlstate.h"

#include <QStringList>

#include <stdexcept>

// The main edition's window as plain values, for the command's tests and its
// fuzz target: it records the button and clipboard steps in order, and can
// refuse the clipboard or throw from a control mid-press.
class FakeGenerateControls final : public generate::GenerateControls
{
public:
    explicit FakeGenerateControls(ControlState state = {})
        : state(std::move(state))
    { }

    QString lengthText() const override { return state.length; }
    void setLengthText(const QString &text) override { state.length = text; }
    QString charsText() const override
    {
        failIf(u"charsText");
        return state.chars;
    }
    void setCharsText(const QString &text) override { state.chars = text; }
    QString passwordText() const override { return state.password; }
    void setPasswordText(const QString &text) override
    {
        failIf(u"setPasswordText");
        state.password = text;
    }
    void setGenerateEnabled(bool on) override
    {
        enabled = on;
        events.append(on ? "enable" : "disable");
    }
    bool anyChecked() const override { return state.any; }
    bool thisChecked() const override { return !state.any; }
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    bool copySecretToClipboard(const QString &password) override
    {
        events.append("clipboard");
        if (clipboardWorks)
            state.clipboard = password;
        return clipboardWorks;
    }

    ControlState state;
    bool enabled = true;
    bool clipboardWorks = true;
    QStringList events;
    // The operation that throws, as a control of the real window might.
    QString failing;

private:
    void failIf(QStringView operation) const
    {
        if (failing == operation)
            throw std::runtime_error("control failed");
    }
};
