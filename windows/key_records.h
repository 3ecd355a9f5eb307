// The Windows console's key records as PC keystrokes. The record's fields and the Win32
// constants are restated here, with the values Win32 documents, so that the mapping
// builds and is tested on any host, on records the test makes.
#ifndef MOLVEX_WINDOWS_KEY_RECORDS_H
#define MOLVEX_WINDOWS_KEY_RECORDS_H

#include <stdint.h>

#include <stddef.h>

#include "characters/character_keys.h"
#include "characters/unicode.h"
#include "pc/virtual/key_translation.h"

namespace win {

// What a KEY_EVENT_RECORD carries that the mapping reads.
struct KeyRecord {
    bool key_down = true;
    uint16_t virtual_key = 0;
    uint16_t scan_code = 0;  // not used: F11 and F12 come as 57h and 58h, not the BIOS's 85h, 86h
    char16_t character = 0;  // UnicodeChar: 0 for a key that types none
    uint32_t control_state = 0;
};

// Virtual-key codes (wVirtualKeyCode).
namespace vk {
enum : uint16_t {
    Cancel = 0x03,
    Back = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Menu = 0x12,
    Pause = 0x13,
    Capital = 0x14,
    Escape = 0x1B,
    Prior = 0x21,
    Next = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    LeftWin = 0x5B,
    RightWin = 0x5C,
    Apps = 0x5D,
    Numpad0 = 0x60,
    Numpad9 = 0x69,
    Multiply = 0x6A,
    Add = 0x6B,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70,
    F12 = 0x7B,
    NumLock = 0x90,
    Scroll = 0x91,
    LeftShift = 0xA0,
    RightMenu = 0xA5,
};
}

// Control-key state bits (dwControlKeyState).
namespace state {
enum : uint32_t {
    RightAlt = 0x0001,
    LeftAlt = 0x0002,
    RightCtrl = 0x0004,
    LeftCtrl = 0x0008,
    Shift = 0x0010,
    NumLock = 0x0020,
    ScrollLock = 0x0040,
    CapsLock = 0x0080,
    Enhanced = 0x0100,
};
}

// The records queued after the one being read. The console's input can be looked at
// without taking it, so a character typed as several records (a flag, an emoji with its
// skin tone, a letter and its accent) is taken whole, and nothing after it.
class QueuedRecords {
public:
    // The record `index` places after the one being read; false past the last queued.
    virtual bool look(size_t index, KeyRecord *record) = 0;
    // Takes the first `count` of them.
    virtual void take(size_t count) = 0;
    // Waits for more records to be queued, within what is left of the moment `*moment_ms`,
    // which it spends: true when more came, so that an answer that may go on gets its moment.
    virtual bool await_more(int *moment_ms) = 0;

protected:
    ~QueuedRecords() = default;  // never destroyed through this interface: no destructor in its table
};

// The key a record stands for, its character made a key by `characters` (with each code
// point queued that extends it, taken from `queued`, which may be null); false for a
// record that is no keystroke of its own: a key released, a key that is only Shift, Ctrl,
// Alt, Windows or a lock, or the first half of a character that takes two UTF-16 units
// (two records), which `joiner` keeps for the record after it.
bool key_press_of(const KeyRecord &record, chars::CharacterKeys &characters, chars::Utf16Joiner &joiner,
                  QueuedRecords *queued, vpc::KeyPress *press);

// The pair the PC's BIOS would buffer for the record, as the run sees it; false when it
// buffers none.
bool keystroke_of(const KeyRecord &record, chars::CharacterKeys &characters, chars::Utf16Joiner &joiner,
                  QueuedRecords *queued, vpc::KeyEvent *keystroke);

}  // namespace win

#endif
