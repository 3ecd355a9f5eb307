#include "pc/virtual/key_events.h"

#include <string.h>

#include <initializer_list>

namespace vpc {

uint8_t scan_code_of(char c)
{
    // Rows of the US layout, unshifted and shifted, with the scan code of their first key.
    static const struct { uint8_t first_scan; const char *plain, *shifted; } rows[] = {
        {0x02, "1234567890-=", "!@#$%^&*()_+"},
        {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
        {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    };
    for (const auto &row : rows) {
        for (const char *keys : {row.plain, row.shifted}) {
            const char *at = c ? strchr(keys, c) : nullptr;
            if (at)
                return (uint8_t)(row.first_scan + (at - keys));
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

KeyEvent typed(char c) { return KeyEvent{scan_code_of(c), (uint8_t)c}; }
KeyEvent extended(uint8_t scan) { return KeyEvent{scan, 0x00}; }
KeyEvent cursor_key(uint8_t scan) { return KeyEvent{scan, 0xE0}; }

}  // namespace vpc
