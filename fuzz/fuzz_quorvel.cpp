// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the first edition's generate command, laid out like
// fuzz_generate.cpp: the input becomes one set of control values, the command
// runs once on a fake window, and its rules are checked afterwards.
//
// Input layout:
//   byte 0      bit 0 "Any character"; bits 1-2 and 3-4 the lowercase and
//               uppercase boxes (0 unchecked, 1 grayed, 2 or 3 checked);
//               bit 5 a clipboard that throws on clearing and on filling
//   4 texts     length box (cut to the box's 2 characters), allowed
//               characters, previous password, clipboard (see fuzzinput.h)
//   the rest    the random source: 32-bit values, little-endian
#include "fuzzinput.h"
#include "lengthtext.h"
#include "makepassword.h"
#include "quorvelcommand.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

// The length box takes at most two characters, typed or pasted, so the
// command never sees a longer length than 99.
constexpr qsizetype LengthBoxLimit = 2;

class FakeControls final : public QuorvelControls
{
public:
    QString lengthText() const override { return state.length; }
    void setLengthText(const QString &text) override { state.length = text.left(LengthBoxLimit); }
    QString charsText() const override { return state.chars; }
    void setCharsText(const QString &text) override { state.chars = text; }
    QString passwordText() const override { return state.password; }
    void setPasswordText(const QString &text) override { state.password = text; }
    void setGenerateEnabled(bool on) override { enabled = on; }
    bool anyChecked() const override { return state.any; }
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    void clearClipboard() override
    {
        if (!clipboardWorks)
            throw std::runtime_error("clipboard busy");
        state.clipboard.clear();
    }
    void putSecretOnClipboard(const QString &password) override
    {
        if (!clipboardWorks)
            throw std::runtime_error("clipboard busy");
        state.clipboard = password;
    }

    State state;
    bool enabled = true;
    bool clipboardWorks = true;
};

// The case rule of the command's statements 6 and 7; grayed counts as neither.
QString Recased(const QString &text, Qt::CheckState lower, Qt::CheckState upper)
{
    if (lower == Qt::Checked && upper == Qt::Unchecked)
        return text.toLower();
    if (lower == Qt::Unchecked && upper == Qt::Checked)
        return text.toUpper();
    return text;
}

void CheckPress(const State &before, const FakeControls &controls)
{
    const State &after = controls.state;
    Require(controls.enabled, "the button ends enabled");
    Require(!after.length.isEmpty() && !after.chars.isEmpty(), "empty boxes refilled");
    const bool noCaseBox = before.lower == Qt::Unchecked && before.upper == Qt::Unchecked;
    Require(after.lower == (noCaseBox ? Qt::Checked : before.lower),
            "lowercase box ticked only when no box was");
    Require(after.clipboard == (controls.clipboardWorks ? after.password : before.clipboard),
            "the clipboard holds the password, or what it held when it fails");

    const std::optional<qint32> length = LengthValue(after.length);
    if (!length) {
        Require(after.password == Recased(before.password, after.lower, after.upper),
                "a length that does not convert re-cases and copies the previous password");
        return;
    }

    const QString &password = after.password;
    const bool recased = (after.lower == Qt::Checked) != (after.upper == Qt::Checked)
        && after.lower != Qt::PartiallyChecked && after.upper != Qt::PartiallyChecked;
    const QString upperAllowed = after.chars.toUpper();
    int seen[127] = {};
    for (const QChar c : password) {
        const char16_t code = c.unicode();
        Require(code >= 32 && code <= 126, "only printable ASCII");
        Require(after.any || upperAllowed.contains(QString(c).toUpper()),
                "every character allowed");
        ++seen[code];
        // Drawn repeats are refused exactly, so "a" and "A" may both be drawn
        // and meet as one character once the case boxes map them.
        if (!after.any)
            Require(seen[code] <= (recased ? 2 : 1), "no character drawn twice");
    }
    Require(password.size() <= qMax<qint32>(*length, 0), "never longer than the length box says");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const Press press = ReadPress(input);
    FakeControls controls;
    controls.state = press.state;
    controls.setLengthText(press.state.length); // the box keeps 2 characters, pasted or not
    controls.clipboardWorks = press.clipboardWorks;

    ByteRandom random(input.rest(), input.restSize());
    const State before = controls.state;
    RunQuorvelCommand(controls, random);
    CheckPress(before, controls);
    return 0;
}
