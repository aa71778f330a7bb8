// libFuzzer target for the main edition's generate command. The input becomes
// one set of control values; the command runs twice on a fake window (the
// second press starts from what the first left), and every rule the command
// promises is checked after each press. A broken rule aborts, which libFuzzer
// reports as a finding; the message names the rule, never the password.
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
#include "asciicase.h"
#include "generatecommand.h"
#include "lengthtext.h"
#include "makepassword.h"
#include "randomsource.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype MaxLength = 30;

void Require(bool holds, const char *rule)
{
    if (!holds) {
        std::fprintf(stderr, "generate command broke a rule: %s\n", rule);
        std::abort();
    }
}

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t byte() { return m_size > 0 ? (--m_size, *m_data++) : 0; }

    QString text()
    {
        const std::uint8_t header = byte();
        const int count = header & 0x7f;
        QString result;
        for (int i = 0; i < count && m_size > 0; ++i) {
            if (header & 0x80) {
                const std::uint8_t low = byte();
                result.append(QChar(char16_t(low | byte() << 8)));
            } else {
                result.append(QChar(char16_t(byte())));
            }
        }
        return result;
    }

    const std::uint8_t *rest() const { return m_data; }
    std::size_t restSize() const { return m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// The input's last bytes steer the draws; after them a fixed splitmix64
// stream takes over, so every input is reproducible and no input can starve
// the command of qualifying draws.
class ByteRandom final : public RandomSource
{
public:
    ByteRandom(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    quint32 next32() override
    {
        if (m_size >= 4) {
            const quint32 value = quint32(m_data[0]) | quint32(m_data[1]) << 8
                | quint32(m_data[2]) << 16 | quint32(m_data[3]) << 24;
            m_data += 4;
            m_size -= 4;
            return value;
        }
        quint64 z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return quint32((z ^ (z >> 31)) >> 32);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    quint64 m_state = 0;
};

struct State
{
    QString length;
    QString chars;
    bool any = false;
    Qt::CheckState lower = Qt::Checked;
    Qt::CheckState upper = Qt::Unchecked;
    QString password;
    QString clipboard;

    bool operator==(const State &) const = default;
};

class FakeControls final : public GenerateControls
{
public:
    QString lengthText() const override { return state.length; }
    void setLengthText(const QString &text) override { state.length = text; }
    QString charsText() const override { return state.chars; }
    void setCharsText(const QString &text) override { state.chars = text; }
    QString passwordText() const override { return state.password; }
    void setPasswordText(const QString &text) override { state.password = text; }
    void setGenerateEnabled(bool on) override { enabled = on; }
    bool anyChecked() const override { return state.any; }
    bool thisChecked() const override { return !state.any; }
    Qt::CheckState lowercaseState() const override { return state.lower; }
    void setLowercaseState(Qt::CheckState s) override { state.lower = s; }
    Qt::CheckState uppercaseState() const override { return state.upper; }
    bool copySecretToClipboard(const QString &password) override
    {
        if (clipboardWorks)
            state.clipboard = password;
        return clipboardWorks;
    }

    State state;
    bool enabled = true;
    bool clipboardWorks = true;
};

Qt::CheckState CaseState(int bits)
{
    return bits == 0 ? Qt::Unchecked : bits == 1 ? Qt::PartiallyChecked : Qt::Checked;
}

void CheckPress(const State &before, const FakeControls &controls)
{
    const State &after = controls.state;
    Require(controls.enabled, "the button ends enabled");

    const QString typedLength = before.length.isEmpty() ? QStringLiteral("8") : before.length;
    if (!LengthValue(typedLength)) {
        Require(after.password == before.password,
                "a length that does not convert keeps the password");
        Require(after.clipboard == before.clipboard,
                "a length that does not convert keeps the clipboard");
        Require(after
                    == State { typedLength, before.chars, before.any, before.lower, before.upper,
                               before.password, before.clipboard },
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
    Require(after.clipboard == (controls.clipboardWorks ? password : before.clipboard),
            "the clipboard holds the password, or what it held when it refuses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const std::uint8_t flags = input.byte();

    FakeControls controls;
    controls.state.any = flags & 1;
    controls.state.lower = CaseState(flags >> 1 & 3);
    controls.state.upper = CaseState(flags >> 3 & 3);
    controls.clipboardWorks = !(flags & 0x20);
    controls.state.length = input.text();
    controls.state.chars = input.text();
    controls.state.password = input.text();
    controls.state.clipboard = input.text();

    ByteRandom random(input.rest(), input.restSize());
    for (int press = 0; press < 2; ++press) {
        const State before = controls.state;
        RunGenerateCommand(controls, random);
        CheckPress(before, controls);
    }
    return 0;
}
