// The terminal as the virtual PC's keyboard: the bytes it sends, decoded one key at a time.
#ifndef MOLVEX_TERMINAL_TERMINAL_KEYS_H
#define MOLVEX_TERMINAL_TERMINAL_KEYS_H

#include "host/paced_keys.h"
#include "terminal/key_decoder.h"
#include "terminal/tty.h"

namespace term {

class TerminalKeys : public host::KeyDevice {
public:
    // After an ESC, the rest of a key's sequence comes within this time or not at all.
    static constexpr int SEQUENCE_WAIT_MS = 30;

    TerminalKeys(Tty &tty, KeyDecoder &decoder) : tty_(tty), decoder_(decoder) {}

    Read read_key(vpc::KeyEvent *key, int timeout_ms) override;
    // The terminal's interrupt, suspend and quit characters signal the foreground process
    // group, as the terminal does for them in cooked mode.
    bool acted_as_control(uint8_t character) override;

private:
    Tty::Input take_byte(int timeout_ms);
    Read decode_one_key(vpc::KeyEvent *key);

    Tty &tty_;
    KeyDecoder &decoder_;
};

}  // namespace term

#endif
