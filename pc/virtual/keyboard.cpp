#include "pc/virtual/keyboard.h"

namespace vpc {

bool enhanced_only(const KeyEvent &key)
{
    return key.scan > 0x84 && (key.character == 0 || key.character == 0xE0);
}

// Services 00h and 01h follow the IBM AT BIOS with an enhanced keyboard: a keystroke
// they cannot report (scan codes above 84h with character 0: F11, F12 and the Ctrl and
// Alt forms of the newer keys) is taken out of the buffer and skipped, and the separate
// cursor keys' E0h character is reported as 00h, as the keypad's keys give it.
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

// Interrupt 16h, one handler per function, as a BIOS dispatches them.
Answer Keyboard::service(Regs &r)
{
    source_.on_call();
    switch (r.ah()) {
    case 0x00: return read_key(r, false);
    case 0x01: return check_key(r, false);
    case 0x10: return enhanced() ? read_key(r, true) : Answer::Lacking;
    case 0x11: return enhanced() ? check_key(r, true) : Answer::Lacking;
    default: return Answer::NotProvided;
    }
}

bool Keyboard::peek(KeyEvent *key, bool enhanced_services)
{
    return enhanced_services ? source_.peek(key) : peek_standard(key);
}

Answer Keyboard::read_key(Regs &r, bool enhanced_services)  // AH scan code, AL character
{
    KeyEvent key;
    while (!peek(&key, enhanced_services)) {
        if (source_.exhausted()) {
            stalled_ = true;
            return Answer::Done;
        }
        source_.on_call();
    }
    r.ax = key.pair();
    source_.drop();
    return Answer::Done;
}

Answer Keyboard::check_key(Regs &r, bool enhanced_services)  // ZF set: none; else AX as for a read
{
    KeyEvent key;
    if (!peek(&key, enhanced_services)) {
        if (source_.exhausted())
            stalled_ = true;
        r.zf = 1;  // no key: AX as it was
        return Answer::Done;
    }
    r.ax = key.pair();
    r.zf = 0;
    return Answer::Done;
}

}  // namespace vpc
