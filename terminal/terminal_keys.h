// Keystrokes from the terminal, for the virtual PC's keyboard.
#ifndef MOLVEX_TERMINAL_TERMINAL_KEYS_H
#define MOLVEX_TERMINAL_TERMINAL_KEYS_H

#include <string>

#include "pc/virtual/keyboard.h"
#include "terminal/key_decoder.h"
#include "terminal/tty.h"

namespace term {

class TerminalKeys : public vpc::KeySource {
public:
    // After an ESC, the rest of a key's sequence comes within this time or not at all.
    static constexpr int SEQUENCE_WAIT_MS = 30;

    // `listed`: the characters the prompt takes as keys. The terminal's interrupt, suspend
    // and quit characters, unless listed, act as in cooked mode instead.
    TerminalKeys(Tty &tty, KeyDecoder &decoder, std::string listed)
        : tty_(tty), decoder_(decoder), listed_(std::move(listed)) {}

    // With no key ready, a peek waits for one until just past the next whole second of the
    // clock, so that the program's polling sleeps in the kernel and its clock readings see
    // each second; the peek after such a wait returns at once.
    bool peek(vpc::KeyEvent *key) override;
    void drop() override { has_key_ = false; }

private:
    bool take_byte(int timeout_ms);
    void decode_one_key();
    bool acted_as_signal(const vpc::KeyEvent &key);

    Tty &tty_;
    KeyDecoder &decoder_;
    std::string listed_;
    vpc::KeyEvent key_;
    bool has_key_ = false;
    bool waited_ = false;  // the latest peek waited and found nothing
};

}  // namespace term

#endif
