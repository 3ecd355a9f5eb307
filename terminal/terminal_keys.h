// Keystrokes from the terminal, for the virtual PC's keyboard.
#ifndef MOLVEX_TERMINAL_TERMINAL_KEYS_H
#define MOLVEX_TERMINAL_TERMINAL_KEYS_H

#include "terminal/key_decoder.h"
#include "terminal/tty.h"
#include "pc/virtual/keyboard.h"

namespace term {

class TerminalKeys : public vpc::KeySource {
public:
    // A peek with no key waits this long for one, so that the program's polling sleeps
    // in the kernel instead of spinning.
    static constexpr int PEEK_WAIT_MS = 50;
    // After an ESC, the rest of a key's sequence comes within this time or not at all.
    static constexpr int SEQUENCE_WAIT_MS = 30;

    TerminalKeys(Tty &tty, KeyDecoder &decoder) : tty_(tty), decoder_(decoder) {}

    bool peek(vpc::KeyEvent *key) override;
    void drop() override { has_key_ = false; }

private:
    bool take_bytes(int timeout_ms);

    Tty &tty_;
    KeyDecoder &decoder_;
    vpc::KeyEvent key_;
    bool has_key_ = false;
};

}  // namespace term

#endif
