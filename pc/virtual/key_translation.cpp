#include "pc/virtual/key_translation.h"

#include <stddef.h>

#include <initializer_list>

namespace vpc {

namespace {

// What the enhanced keyboard BIOS reports for each key that is no plain character, with
// nothing, Shift, Ctrl or Alt held: AH scan code, AL character, 0000h for nothing at all.
// The grey editing keys give character E0h; their keypad twins give 00h and nothing with
// Alt, which the keypad keeps for typing character codes.
struct KeyRow {
    PcKey key;
    uint16_t plain, shift, ctrl, alt;
};

// clang-format off
constexpr KeyRow KEY_TABLE[] = {
    // The main block's control keys.
    {PcKey::Escape, 0x011B, 0x011B, 0x011B, 0x0100},
    {PcKey::Backspace, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {PcKey::Tab, 0x0F09, 0x0F00, 0x9400, 0xA500},
    {PcKey::Enter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    // Function keys: F11 and F12 only the enhanced services report.
    {PcKey::F1, 0x3B00, 0x5400, 0x5E00, 0x6800},
    {PcKey::F2, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {PcKey::F3, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {PcKey::F4, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {PcKey::F5, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {PcKey::F6, 0x4000, 0x5900, 0x6300, 0x6D00},
    {PcKey::F7, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {PcKey::F8, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {PcKey::F9, 0x4300, 0x5C00, 0x6600, 0x7000},
    {PcKey::F10, 0x4400, 0x5D00, 0x6700, 0x7100},
    {PcKey::F11, 0x8500, 0x8700, 0x8900, 0x8B00},
    {PcKey::F12, 0x8600, 0x8800, 0x8A00, 0x8C00},
    // The grey editing and cursor keys.
    {PcKey::Insert, 0x52E0, 0x52E0, 0x92E0, 0xA200},
    {PcKey::Delete, 0x53E0, 0x53E0, 0x93E0, 0xA300},
    {PcKey::Home, 0x47E0, 0x47E0, 0x77E0, 0x9700},
    {PcKey::End, 0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    {PcKey::PageUp, 0x49E0, 0x49E0, 0x84E0, 0x9900},
    {PcKey::PageDown, 0x51E0, 0x51E0, 0x76E0, 0xA100},
    {PcKey::Up, 0x48E0, 0x48E0, 0x8DE0, 0x9800},
    {PcKey::Down, 0x50E0, 0x50E0, 0x91E0, 0xA000},
    {PcKey::Left, 0x4BE0, 0x4BE0, 0x73E0, 0x9B00},
    {PcKey::Right, 0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    // The keypad's own keys.
    {PcKey::KeypadEnter, 0xE00D, 0xE00D, 0xE00A, 0xA600},
    {PcKey::KeypadSlash, 0xE02F, 0xE02F, 0x9500, 0xA400},
    {PcKey::KeypadStar, 0x372A, 0x372A, 0x9600, 0x3700},
    {PcKey::KeypadMinus, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {PcKey::KeypadPlus, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
};
// clang-format on
// The rows' codes in the order of their keys, the first of them Escape: what the program
// keeps of the table, found by the key at once, with no key stored beside them.
const size_t FIRST_ROW_KEY = (size_t)PcKey::Escape;
struct KeyCodes {
    uint16_t plain, shift, ctrl, alt;
};
struct CodesByKey {
    KeyCodes of[(size_t)PcKey::Count - FIRST_ROW_KEY];
    bool complete;  // every key from Escape on has a row, and only one
};

constexpr CodesByKey codes_by_key()
{
    CodesByKey by_key{};
    bool placed[(size_t)PcKey::Count - FIRST_ROW_KEY] = {};
    by_key.complete = sizeof KEY_TABLE / sizeof *KEY_TABLE == sizeof placed;
    for (const KeyRow &row : KEY_TABLE) {
        size_t at = (size_t)row.key - FIRST_ROW_KEY;
        if (row.key < PcKey::Escape || row.key >= PcKey::Count || placed[at]) {
            by_key.complete = false;
            continue;
        }
        placed[at] = true;
        by_key.of[at] = KeyCodes{row.plain, row.shift, row.ctrl, row.alt};
    }
    return by_key;
}

const CodesByKey KEY_CODES = codes_by_key();
static_assert(codes_by_key().complete, "a key without its row, or with two");

uint16_t with_modifiers(const KeyCodes &codes, uint8_t modifiers)
{
    return modifiers & HELD_ALT     ? codes.alt
           : modifiers & HELD_CTRL  ? codes.ctrl
           : modifiers & HELD_SHIFT ? codes.shift
                                    : codes.plain;
}

// An editing key typed on the keypad with NumLock off: the grey key's scan code with
// character 00h.
uint16_t keypad_twin(uint16_t grey, uint8_t modifiers)
{
    return modifiers & HELD_ALT ? 0 : (uint16_t)(grey & 0xFF00);
}

// A digit or point typed on the keypad (NumLock on): the keypad key's scan code.
uint8_t keypad_scan(uint8_t character)
{
    static const char KEYPAD[] = "789-456+1230.";
    for (uint8_t i = 0; KEYPAD[i]; ++i)
        if (KEYPAD[i] == (char)character)
            return (uint8_t)(0x47 + i);
    return 0;
}

// Alt with a character key: its scan code and character 00h, but for the digit row,
// whose Alt forms have scan codes of their own (Alt+1 78h ... Alt+= 83h).
uint16_t alt_character(uint8_t character)
{
    static const char DIGIT_ROW[] = "1234567890-=";
    for (uint8_t i = 0; DIGIT_ROW[i]; ++i)
        if (DIGIT_ROW[i] == (char)character)
            return (uint16_t)((0x78 + i) << 8);
    return (uint16_t)(scan_code_of((char)character) << 8);
}

uint16_t character_pair(const KeyPress &press)
{
    uint8_t c = press.character;
    if (press.keypad && keypad_scan(c))
        return press.modifiers & HELD_ALT ? 0 : (uint16_t)(keypad_scan(c) << 8 | c);
    if (press.modifiers & HELD_ALT)
        return alt_character(c);
    if (c == 0)
        return 0x0300;  // Ctrl+@, the NUL character: the 2 key's scan code
    return (uint16_t)(scan_code_of((char)c) << 8 | c);
}

}  // namespace

uint8_t scan_code_of(char c)
{
    // Rows of the US layout, unshifted and shifted, with the scan code of their first key.
    static const struct {
        uint8_t first_scan;
        const char *plain, *shifted;
    } rows[] = {
        {0x02, "1234567890-=", "!@#$%^&*()_+"},
        {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
        {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    };
    for (const auto &row : rows) {
        for (const char *keys : {row.plain, row.shifted}) {
            // Not strchr: a loop spares a start looking up one more C library function.
            for (const char *at = keys; c && *at; ++at) {
                if (*at == c)
                    return (uint8_t)(row.first_scan + (at - keys));
            }
        }
    }
    switch (c) {
    case ' ': return 0x39;
    case '\r': return 0x1C;
    case 0x1B: return 0x01;
    case '\b': return 0x0E;
    case '\t': return 0x0F;
    }
    if (c >= 1 && c <= 26)  // Ctrl+letter
        return scan_code_of((char)('a' + c - 1));
    return 0;
}

bool bios_keystroke(const KeyPress &press, KeyEvent *keystroke)
{
    uint16_t pair = 0;
    if (press.key == PcKey::Unmatched) {
        *keystroke = KeyEvent{0x00, 0x00};
        return true;
    }
    if (press.key == PcKey::Character) {
        pair = character_pair(press);
    } else if (press.key < PcKey::Count) {  // no row, and no keystroke, for anything else
        pair = with_modifiers(KEY_CODES.of[(size_t)press.key - FIRST_ROW_KEY], press.modifiers);
        if (press.keypad && press.key >= PcKey::Insert && press.key <= PcKey::Right)
            pair = keypad_twin(pair, press.modifiers);
    }
    if (pair == 0)
        return false;
    *keystroke = KeyEvent{(uint8_t)(pair >> 8), (uint8_t)pair};
    return true;
}

}  // namespace vpc
