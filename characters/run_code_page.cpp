#include "characters/run_code_page.h"

#include "characters/cp437.h"
#include "characters/graphemes.h"
#include "characters/normalisation.h"

namespace chars {

namespace {

using vpc::KeyEvent;
using vpc::KeyPress;
using vpc::PcKey;

const uint32_t REPLACEMENT = 0xFFFD;

// A key the core reads by its scan code: character 00h, or E0h for the separate cursor
// keys; from 80h up, that code is a list byte it can match.
bool extended_from_80h(KeyEvent k)
{
    return (k.character == 0x00 || k.character == 0xE0) && k.scan >= 0x80;
}

bool printable(uint32_t c)
{
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && is_code_point(c);
}

bool is_blank_or_quote(uint32_t c)
{
    return c == U' ' || c == U'\'' || c == U'"';
}

bool is_ascii(std::u32string_view character)
{
    return character.size() == 1 && character[0] < 0x80;
}

}  // namespace

// A table, not a search of the BIOS's translation of every key (which the tests make, to
// check it): a run whose list needs codes then spends nothing on finding them.
// 80h-83h: Alt with 8, 9, 0, - and =; 84h: Ctrl+PageUp; 85h-8Ch: F11 and F12, plain and with
// each modifier; 8Dh-A6h: Ctrl and Alt with the cursor, editing and keypad keys and Tab,
// all but 8Fh, 9Ah, 9Ch and 9Eh.
const std::bitset<128> &extended_key_codes()
{
    static constexpr std::bitset<128> codes(0x7FABFF7FFFull);
    return codes;
}

std::vector<std::u32string> tail_characters(std::u32string_view text)
{
    std::vector<std::u32string> characters;
    size_t run = 0;  // where the text between blanks and quotes starts
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !is_blank_or_quote(text[at]))
            continue;
        for (std::u32string &c : split_characters(text.substr(run, at - run)))
            characters.push_back(std::move(c));
        if (at < text.size())
            characters.emplace_back(1, text[at]);
        run = at + 1;
    }
    return characters;
}

RunCodePage::RunCodePage(const BaseCodePage &base, const std::vector<std::u32string> &characters)
{
    for (int i = 0; i < 128; ++i) {
        uint32_t c = base.character_of((uint8_t)(0x80 + i));
        base_[i] = is_code_point(c) ? c : NO_CODE_POINT;
    }
    // Characters equal to ASCII (a Kelvin sign is K) are ASCII, and need no code; an empty
    // one is no character, and takes none either.
    std::vector<std::u32string> line;
    for (const std::u32string &c : characters) {
        std::u32string decomposed = is_ascii(c) ? c : canonical_decomposition(c);
        if (!decomposed.empty() && !is_ascii(decomposed))
            line.push_back(std::move(decomposed));
    }
    if (line.empty())
        return;
    // The base's characters decomposed as the line's are, to compare them.
    std::vector<std::u32string> decomposed(128);
    for (int i = 0; i < 128; ++i)
        if (base_[i] != NO_CODE_POINT)
            decomposed[i] = canonical_decomposition(std::u32string(1, (char32_t)base_[i]));
    // The base's characters first, so that none of their codes goes to another.
    for (const std::u32string &c : line) {
        int code = base_code(c, decomposed);
        if (code >= 0 && byte_of_decomposed(c) < 0)
            characters_[code - 0x80] = c;
    }
    for (const std::u32string &c : line)
        if (byte_of_decomposed(c) < 0)
            assign(c);
}

// The first byte from 80h that stands for the character; -1 where the base has none.
int RunCodePage::base_code(const std::u32string &character, const std::vector<std::u32string> &base) const
{
    for (int i = 0; i < 128; ++i)
        if (!base[i].empty() && base[i] == character)
            return 0x80 + i;
    return -1;
}

// The lowest free code that no extended key reports, or failing that the lowest free one.
void RunCodePage::assign(const std::u32string &character)
{
    const std::bitset<128> &extended = extended_key_codes();
    for (bool give_away : {false, true}) {
        for (int i = 0; i < 128; ++i) {
            if (!characters_[i].empty() || extended[i] != give_away)
                continue;
            given_[i] = give_away;
            characters_[i] = character;
            return;
        }
    }
}

int RunCodePage::byte_of_decomposed(std::u32string_view character) const
{
    for (int i = 0; i < 128; ++i)
        if (!characters_[i].empty() && characters_[i] == character)
            return 0x80 + i;
    return -1;
}

int RunCodePage::byte_of(std::u32string_view character) const
{
    if (is_ascii(character))
        return (int)character[0];
    if (character.empty())
        return -1;
    std::u32string decomposed = canonical_decomposition(character);
    return is_ascii(decomposed) ? (int)decomposed[0] : byte_of_decomposed(decomposed);
}

int RunCodePage::byte_of(uint32_t code_point) const
{
    char32_t c = (char32_t)code_point;
    return byte_of(std::u32string_view(&c, 1));
}

bool RunCodePage::bytes_of(const std::vector<std::u32string> &characters, std::string *bytes) const
{
    bytes->clear();
    for (const std::u32string &c : characters) {
        int byte = byte_of(c);
        if (byte < 0)
            return false;
        *bytes += (char)byte;
    }
    return true;
}

std::u32string RunCodePage::character_of(uint8_t byte) const
{
    if (byte < 0x80)
        return std::u32string(1, (char32_t)byte);
    return characters_[byte - 0x80];
}

KeyPress RunCodePage::key_for_byte(int byte, uint8_t modifiers, bool keypad)
{
    if (byte < 0)
        return vpc::key_press(PcKey::Unmatched);
    return KeyPress{PcKey::Character, (uint8_t)byte, modifiers, keypad};
}

KeyPress RunCodePage::key_of(std::u32string_view typed, uint8_t modifiers, bool keypad) const
{
    return key_for_byte(byte_of(typed), modifiers, keypad);
}

KeyPress RunCodePage::key_of(uint32_t typed, uint8_t modifiers, bool keypad) const
{
    return key_for_byte(byte_of(typed), modifiers, keypad);
}

bool RunCodePage::given_away(KeyEvent keystroke) const
{
    return extended_from_80h(keystroke) && given_[keystroke.scan - 0x80];
}

bool RunCodePage::keystroke_in_run(const KeyPress &press, KeyEvent *keystroke) const
{
    if (!vpc::bios_keystroke(press, keystroke))
        return false;
    if (given_away(*keystroke))
        return vpc::bios_keystroke(vpc::key_press(PcKey::Unmatched), keystroke);
    return true;
}

uint32_t RunCodePage::glyph_of(uint8_t byte) const
{
    if (byte < 0x80)
        return cp437_to_unicode(byte);
    uint32_t c = base_[byte - 0x80];
    return printable(c) ? c : REPLACEMENT;
}

}  // namespace chars
