// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quorvel/quorvelcommand.h"
#include "support/controlstate.h"

#include <QStringList>

#include <stdexcept>

// The first edition's window as plain values, for the command's tests and its
// fuzz target: it records the button and clipboard steps in order, and its
// clipboard can throw on clearing or on filling.
class FakeQuorvelControls final : public quorvel::QuorvelControls
{
public:
    explicit FakeQuorvelControls(ControlState state = {})
        : state(std::move(state))
    { }

    QString lengthText() const override { return state.length; }
    // The box takes at most two characters, typed or pasted.
    void setLengthText(const QString &text) override { state.length = text.left(2); }
    QString charsText() const override { return state.chars; }
    void setCharsText(const QString &text) override { state.chars = text; }
    QString passwordText() const override { return state.password; }
    void setPasswordText(const QString &text) override { state.password = text; }
    void setGenerateEnabled(bool on) override
    {
        enabled = on;
        events.append(on ? "enable" : "disable");
    }
    bool anyChecked() const override { return state.any; }
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    void clearClipboard() override
    {
        events.append("clear");
        if (clearFails)
            throw std::runtime_error("clipboard busy");
        state.clipboard.clear();
    }
    void putSecretOnClipboard(const QString &password) override
    {
        events.append("put");
        if (putFails)
            throw std::runtime_error("clipboard busy");
        state.clipboard = password;
    }

    ControlState state;
    bool enabled = true;
    bool clearFails = false;
    bool putFails = false;
    QStringList events;
};
