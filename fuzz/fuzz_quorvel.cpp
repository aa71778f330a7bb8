// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the first edition's generate command, laid out like
// fuzz_generate.cpp: the input becomes one set of control values, the command
// runs once on a fake window, and its rules are checked afterwards.
//
// Input layout:
//   byte 0      bit 0 "Any character"; bits 1-2 and 3-4 the lowercase and
//               uppercase boxes (0 unchecked, 1 grayed, 2 or 3 checked);
//               bit 5 a clipboard that throws on filling
//   4 texts     length box (cut to the box's 2 characters), allowed
//               characters, previous password, clipboard (see fuzzinput.h)
//   the rest    the random source: 32-bit values, little-endian
#include "core/lengthtext.h"
#include "fakequorvelcontrols.h"
#include "fuzzinput.h"
#include "quorvel/makepassword.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace quorvel;

namespace {

// The command's case rule: lowercase alone lowers, uppercase alone raises;
// grayed counts as neither.
QString Recased(const QString &text, Qt::CheckState lower, Qt::CheckState upper)
{
    if (lower == Qt::Checked && upper == Qt::Unchecked)
        return text.toLower();
    if (lower == Qt::Unchecked && upper == Qt::Checked)
        return text.toUpper();
    return text;
}

void CheckPress(const ControlState &before, const FakeQuorvelControls &controls)
{
    const ControlState &after = controls.state;
    Require(controls.enabled, "the button ends enabled");
    Require(!after.length.isEmpty() && !after.chars.isEmpty(), "empty boxes refilled");
    const bool noCaseBox = before.lower == Qt::Unchecked && before.upper == Qt::Unchecked;
    Require(after.lower == (noCaseBox ? Qt::Checked : before.lower),
            "lowercase box ticked only when no box was");
    const bool copied
        = !controls.failing.contains(u"putSecretOnClipboard") && !after.password.isEmpty();
    Require(after.clipboard == (copied ? after.password : before.clipboard),
            "the clipboard holds the password, or what it held when it fails or the "
            "password is empty");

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
    FakeQuorvelControls controls(press.state);
    controls.setLengthText(press.state.length); // the box keeps 2 characters, pasted or not
    if (!press.clipboardWorks)
        controls.failing = QStringList { QStringLiteral("putSecretOnClipboard") };

    ByteRandom random(input.rest(), input.restSize());
    const ControlState before = controls.state;
    RunQuorvelCommand(controls, random);
    CheckPress(before, controls);
    return 0;
}
