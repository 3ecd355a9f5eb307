// Turns the bytes a terminal sends for keys into the keystrokes of an enhanced PC keyboard.
#ifndef MOLVEX_PC_TERMINAL_KEY_DECODER_H
#define MOLVEX_PC_TERMINAL_KEY_DECODER_H

#include <stddef.h>
#include <stdint.h>

#include <deque>

#include "pc/virtual/keyboard.h"

namespace term {

class KeyDecoder {
public:
    void feed(const uint8_t *bytes, size_t count);

    // The next whole keystroke, if the bytes so far hold one. `paused` says no more bytes
    // came for a while, so a lone ESC is the Escape key and not the start of a sequence.
    bool next(vpc::KeyEvent *key, bool paused);

    bool empty() const { return bytes_.empty(); }

private:
    enum class Step { Key, Skip, Wait };
    Step decode(vpc::KeyEvent *key, size_t *used, bool paused) const;
    Step escape(vpc::KeyEvent *key, size_t *used, bool paused) const;
    Step control_sequence(vpc::KeyEvent *key, size_t *used) const;
    Step text(vpc::KeyEvent *key, size_t *used, bool paused) const;

    std::deque<uint8_t> bytes_;
};

}  // namespace term

#endif
