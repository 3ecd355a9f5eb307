// Keystrokes as a PC keyboard makes them, for the tests' scripts: the makers and the
// scan-code names.
#ifndef MOLVEX_TESTS_SUPPORT_KEY_EVENTS_H
#define MOLVEX_TESTS_SUPPORT_KEY_EVENTS_H

#include <stdint.h>

#include "pc/virtual/key_translation.h"
#include "pc/virtual/keyboard.h"

namespace vpc {

// Keys as a US keyboard types them: scan code and character.
KeyEvent typed(char character);
KeyEvent extended(uint8_t scan);    // function keys, Alt combinations: character 00h
KeyEvent cursor_key(uint8_t scan);  // the separate cursor and editing keys: character E0h

enum : uint8_t {
    SCAN_F1 = 0x3B,
    SCAN_F10 = 0x44,
    SCAN_F11 = 0x85,
    SCAN_F12 = 0x86,
    SCAN_UP = 0x48,
    SCAN_LEFT = 0x4B,
    SCAN_RIGHT = 0x4D,
    SCAN_DOWN = 0x50,
    SCAN_HOME = 0x47,
    SCAN_END = 0x4F,
    SCAN_PAGE_UP = 0x49,
    SCAN_PAGE_DOWN = 0x51,
    SCAN_INSERT = 0x52,
    SCAN_DELETE = 0x53,
};

}  // namespace vpc

#endif
