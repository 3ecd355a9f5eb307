#include "host/run_code_page.h"

#include "host/cp437.h"

namespace host {

namespace {

using vpc::KeyEvent;
using vpc::KeyPress;
using vpc::PcKey;

const uint32_t REPLACEMENT = 0xFFFD;

// A key the core reads by its scan code: character 00h, or E0h for the separate cursor
// keys; from 80h up, that code is a list byte it can match.
bool extended_from_80h(KeyEvent k) { return (k.character == 0x00 || k.character == 0xE0) && k.scan >= 0x80; }

void add_extended(const KeyPress &press, std::bitset<128> &codes)
{
    KeyEvent k;
    if (vpc::bios_keystroke(press, &k) && extended_from_80h(k))
        codes.set(k.scan - 0x80);
}

// The codes from 80h that some extended key reports, from the BIOS's own translation of
// every key it has, with every modifier, on the keypad or not.
std::bitset<128> find_extended_key_codes()
{
    std::bitset<128> codes;
    for (int key = 0; key <= (int)PcKey::KeypadPlus; ++key) {  // KeypadPlus: the last key
        for (uint8_t modifiers = 0; modifiers < 8; ++modifiers) {
            for (bool keypad : {false, true}) {
                if ((PcKey)key != PcKey::Character)
                    add_extended(KeyPress{(PcKey)key, 0, modifiers, keypad}, codes);
                else
                    for (int character = 0; character < 256; ++character)
                        add_extended(KeyPress{PcKey::Character, (uint8_t)character, modifiers, keypad}, codes);
            }
        }
    }
    return codes;
}

const std::bitset<128> &extended_key_codes()
{
    static const std::bitset<128> codes = find_extended_key_codes();
    return codes;
}

bool printable(uint32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && is_code_point(c); }

}  // namespace

RunCodePage::RunCodePage(const BaseCodePage &base, std::u32string_view command_line)
{
    for (int i = 0; i < 128; ++i) {
        uint32_t c = base.character_of((uint8_t)(0x80 + i));
        base_[i] = is_code_point(c) ? c : NO_CODE_POINT;
    }
    // The base's characters first, so that none of their codes goes to another.
    std::bitset<128> taken;
    for (uint32_t c : command_line) {
        int code = base_code(c);
        if (code >= 0 && codes_.emplace(c, (uint8_t)code).second)
            taken.set(code - 0x80);
    }
    for (uint32_t c : command_line)
        if (c >= 0x80 && is_code_point(c) && !codes_.count(c))
            assign(c, taken);
}

// The first byte from 80h that stands for the character; -1 for ASCII, which is itself.
int RunCodePage::base_code(uint32_t character) const
{
    if (character < 0x80 || !is_code_point(character))
        return -1;
    for (int i = 0; i < 128; ++i)
        if (base_[i] == character)
            return 0x80 + i;
    return -1;
}

// The lowest free code that no extended key reports, or failing that the lowest free one.
void RunCodePage::assign(uint32_t character, std::bitset<128> &taken)
{
    const std::bitset<128> &extended = extended_key_codes();
    for (bool give_away : {false, true}) {
        for (int i = 0; i < 128; ++i) {
            if (taken[i] || extended[i] != give_away)
                continue;
            taken.set(i);
            given_[i] = give_away;
            codes_.emplace(character, (uint8_t)(0x80 + i));
            return;
        }
    }
}

int RunCodePage::byte_of(uint32_t character) const
{
    if (character < 0x80)
        return (int)character;
    auto found = codes_.find(character);
    return found == codes_.end() ? -1 : found->second;
}

bool RunCodePage::bytes_of(std::u32string_view text, std::string *bytes) const
{
    bytes->clear();
    for (uint32_t c : text) {
        int byte = byte_of(c);
        if (byte < 0)
            return false;
        *bytes += (char)byte;
    }
    return true;
}

KeyPress RunCodePage::key_of(uint32_t typed, uint8_t modifiers, bool keypad) const
{
    int byte = byte_of(typed);
    if (byte < 0)
        return vpc::key_press(PcKey::Unmatched);
    return KeyPress{PcKey::Character, (uint8_t)byte, modifiers, keypad};
}

bool RunCodePage::given_away(KeyEvent keystroke) const
{
    return extended_from_80h(keystroke) && given_[keystroke.scan - 0x80];
}

bool RunCodePage::keystroke_of(const KeyPress &press, KeyEvent *keystroke) const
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

}  // namespace host
