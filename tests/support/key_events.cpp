#include "tests/support/key_events.h"

namespace vpc {

KeyEvent typed(char c)
{
    return KeyEvent{scan_code_of(c), (uint8_t)c};
}
KeyEvent extended(uint8_t scan)
{
    return KeyEvent{scan, 0x00};
}
KeyEvent cursor_key(uint8_t scan)
{
    return KeyEvent{scan, 0xE0};
}

}  // namespace vpc
