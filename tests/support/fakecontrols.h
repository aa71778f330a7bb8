// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/controlstate.h"

#include <QStringList>

#include <stdexcept>

// A window as plain values, for the commands' tests and the fuzz targets,
// behind an edition's controls interface (which adds its own members, each
// edition's fake those): it records the button and clipboard steps in order,
// its clipboard can refuse the text, and any operation named in failing
// throws, as a control of the real window might.
template<class Edition> class FakeControls : public Edition
{
public:
    explicit FakeControls(ControlState state = {})
        : state(std::move(state))
    { }

    QString lengthText() const override { return state.length; }
    // The box takes at most two characters, typed or pasted.
    void setLengthText(const QString &text) override { state.length = text.left(2); }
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
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    void putSecretOnClipboard(const QString &password) override
    {
        events.append("put");
        failIf(u"putSecretOnClipboard");
        if (clipboardWorks)
            state.clipboard = password;
    }

    ControlState state;
    bool enabled = true;
    bool clipboardWorks = true;
    QStringList events;
    QStringList failing;

protected:
    void failIf(QStringView operation) const
    {
        if (failing.contains(operation))
            throw std::runtime_error("control failed");
    }
};
