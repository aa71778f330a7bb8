// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the main edition's generate command. The input becomes
// one set of control values, the command runs once on a fake window, and
// every rule the command promises is checked afterwards. One press per input
// is enough: any state a press leaves is itself an input. A broken rule
// aborts, which libFuzzer reports as a finding; the message names the rule,
// never the password.
//
// Input layout:
//   byte 0      bit 0 "Any character"; bits 1-2 and 3-4 the lowercase and
//               uppercase boxes (0 unchecked, 1 grayed, 2 or 3 checked);
//               bit 5 a clipboard that refuses the text
//   4 texts     length box, allowed characters, previous password, clipboard;
//               each a header byte h and then h & 0x7f characters: Latin-1
//               bytes, or with bit 7 set UTF-16LE code units (any Unicode,
//               lone surrogates and NUL included)
//   the rest    the random source: 32-bit values, little-endian
#include "core/asciicase.h"
#include "core/lengthtext.h"
#include "core/randomsource.h"
#include "fakegeneratecontrols.h"
#include "fuzzinput.h"
#include "generate/makepassword.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace generate;

namespace {

constexpr qsizetype MaxLength = 30;

void CheckPress(const ControlState &before, const FakeGenerateControls &controls)
{
    const ControlState &after = controls.state;
    Require(controls.enabled, "the button ends enabled");

    const QString typedLength = before.length.isEmpty() ? QStringLiteral("8") : before.length;
    if (!LengthValue(typedLength)) {
        Require(after.password == before.password,
                "a length that does not convert keeps the password");
        Require(after.clipboard == before.clipboard,
                "a length that does not convert keeps the clipboard");
        Require(after
                    == ControlState { typedLength, before.chars, before.any, before.lower,
                                      before.upper, before.password, before.clipboard },
                "a length that does not convert changes no other control");
        return;
    }

    const std::optional<qint32> shown = LengthValue(after.length);
    Require(shown.has_value(), "the length box ends with a number");
    Require(!after.chars.isEmpty(), "the allowed-character box ends filled");
    Require(after.any == before.any && after.upper == before.upper, "mode and uppercase box kept");
    const bool noCaseBox = before.lower == Qt::Unchecked && before.upper == Qt::Unchecked;
    Require(after.lower == (noCaseBox ? Qt::Checked : before.lower),
            "lowercase box ticked only when no box was");

    const QString &password = after.password;
    const QString allowedForms = AsciiLower(after.chars);
    bool seen[127] = {};
    for (const QChar c : password) {
        const char16_t code = c.unicode();
        Require(code >= 32 && code <= 126, "only printable ASCII");
        const char16_t form = AsciiLower(c).unicode();
        Require(!seen[form], "no character twice, regardless of case");
        seen[form] = true;
        Require(after.any || allowedForms.contains(QChar(form)), "every character allowed");
        if (after.lower == Qt::Checked && after.upper == Qt::Unchecked)
            Require(!(code >= u'A' && code <= u'Z'), "lowercase only");
        if (after.lower == Qt::Unchecked && after.upper == Qt::Checked)
            Require(!(code >= u'a' && code <= u'z'), "uppercase only");
    }
    Require(password.size() <= MaxLength, "at most 30 characters");
    Require(password.size() <= QualifyingCount(after.any ? QString() : after.chars),
            "at most as many characters as qualify");
    // A negative length is left in the box as typed and draws nothing.
    Require(password.size() == qMax<qsizetype>(*shown, 0),
            "the length box shows the password's length");
    Require(after.clipboard
                == (controls.clipboardWorks && !password.isEmpty() ? password : before.clipboard),
            "the clipboard holds the password, or what it held when it refuses or the "
            "password is empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const Press press = ReadPress(input);
    FakeGenerateControls controls(press.state);
    controls.clipboardWorks = press.clipboardWorks;

    ByteRandom random(input.rest(), input.restSize());
    const ControlState before = controls.state;
    RunGenerateCommand(controls, random);
    CheckPress(before, controls);
    return 0;
}
