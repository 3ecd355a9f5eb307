// The keyboard BIOS's own translation: a key, with Shift, Ctrl and Alt held or not, into
// the scan code and character pair that the enhanced services (int 16h, 10h) report. Every
// front end hands the virtual PC keys and modifiers, never codes: the terminal's bytes and
// the Windows console's key records both end up here.
#ifndef MOLVEX_PC_VIRTUAL_KEY_TRANSLATION_H
#define MOLVEX_PC_VIRTUAL_KEY_TRANSLATION_H

#include <stdint.h>

#include "pc/virtual/keyboard.h"

namespace vpc {

// The keys of a PC keyboard that are no plain character. The editing keys are the grey
// ones beside the main block; a KeyPress marks those typed on the keypad instead.
enum class PcKey : uint8_t {
    Character,  // a character the keyboard types, as typed (Shift and Ctrl already applied)
    Unmatched,  // a character the PC has no key for: ends a wait for any key, matches nothing
    Escape,
    Backspace,
    Tab,
    Enter,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    KeypadEnter,
    KeypadSlash,
    KeypadStar,
    KeypadMinus,
    KeypadPlus,
    Count,  // not a key: how many there are, for a loop over every key (add keys above it)
};

// Modifier bits: the xterm modifier parameter less one, so a terminal's sequences map
// straight onto them. A PC keyboard gives Alt precedence over Ctrl, and Ctrl over Shift.
enum : uint8_t { HELD_SHIFT = 1, HELD_ALT = 2, HELD_CTRL = 4 };

struct KeyPress {
    PcKey key = PcKey::Character;
    uint8_t character = 0;  // for Character: the code page byte
    uint8_t modifiers = 0;
    bool keypad = false;  // an editing key or a digit typed on the numeric keypad
};

inline KeyPress key_press(PcKey key, uint8_t modifiers = 0)
{
    return KeyPress{key, 0, modifiers, false};
}
inline KeyPress character_press(uint8_t character, uint8_t modifiers = 0)
{
    return KeyPress{PcKey::Character, character, modifiers, false};
}

// Scan code of a character on a US keyboard, 0 for one it has no key for.
uint8_t scan_code_of(char character);

// The pair the BIOS puts in its buffer for the key; false for a combination that puts
// nothing there (Alt with a keypad key builds a character code instead).
bool bios_keystroke(const KeyPress &press, KeyEvent *keystroke);

}  // namespace vpc

#endif
