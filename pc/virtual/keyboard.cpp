#include "pc/virtual/keyboard.h"

namespace vpc {

bool enhanced_only(const KeyEvent &key)
{
    return key.character == 0 && key.scan > 0x84;
}

bool Keyboard::peek_standard(KeyEvent *key)
{
    while (source_.peek(key)) {
        if (!enhanced_only(*key)) {
            if (key->character == 0xE0 && key->scan)
                key->character = 0;  // separate cursor keys look like the keypad's
            return true;
        }
        source_.drop();
    }
    return false;
}

bool Keyboard::service(Regs &r)
{
    source_.on_call();
    bool enhanced = r.ah >= 0x10;
    if (enhanced && bios_ == KeyboardBios::Older)
        return false;
    if ((r.ah & ~0x11) != 0)
        return false;
    bool check = r.ah & 1;
    KeyEvent key;
    while (!(enhanced ? source_.peek(&key) : peek_standard(&key))) {
        if (source_.exhausted()) {
            stalled_ = true;
            return true;
        }
        if (check) {
            r.zf = 1;  // no key: AX as it was
            return true;
        }
        source_.on_call();
    }
    r.ax = key.pair();
    if (check) {
        r.zf = 0;
    } else {
        source_.drop();
    }
    return true;
}

}  // namespace vpc
