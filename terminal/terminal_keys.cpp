#include "terminal/terminal_keys.h"

namespace term {

bool TerminalKeys::take_bytes(int timeout_ms)
{
    uint8_t bytes[256];
    size_t n = tty_.read(bytes, sizeof bytes, timeout_ms);
    decoder_.feed(bytes, n);
    return n > 0;
}

bool TerminalKeys::peek(vpc::KeyEvent *key)
{
    if (!has_key_) {
        if (decoder_.empty())
            take_bytes(PEEK_WAIT_MS);
        // Bytes of a sequence still on their way: give them a moment, then decide.
        while (!decoder_.empty() && !(has_key_ = decoder_.next(&key_, false))) {
            if (!take_bytes(SEQUENCE_WAIT_MS)) {
                has_key_ = decoder_.next(&key_, true);
                break;
            }
        }
    }
    if (has_key_)
        *key = key_;
    return has_key_;
}

}  // namespace term
