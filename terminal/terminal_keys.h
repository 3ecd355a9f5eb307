// The terminal as the virtual PC's keyboard: the bytes it sends, decoded one key at a time.
#ifndef MOLVEX_TERMINAL_TERMINAL_KEYS_H
#define MOLVEX_TERMINAL_TERMINAL_KEYS_H

#include "host/paced_keys.h"
#include "terminal/key_decoder.h"
#include "terminal/tty.h"

namespace term {

class TerminalKeys : public host::KeyDevice {
public:
    TerminalKeys(Tty &tty, KeyDecoder &decoder) : tty_(tty), decoder_(decoder) {}

    Read read_key(vpc::KeyEvent *key, int timeout_ms) override;
    // The terminal's interrupt, suspend and quit characters signal the foreground process
    // group, as the terminal does for them in cooked mode.
    bool acted_as_control(uint8_t character) override;

private:
    Tty::Input take_byte(int timeout_ms);

    Tty &tty_;
    KeyDecoder &decoder_;
};

}  // namespace term

#endif
