// Where the terminal's cursor stands: the position query (ESC [ 6 n) and its answer,
// waited for by the clock.
#ifndef MOLVEX_TERMINAL_POSITION_QUERY_H
#define MOLVEX_TERMINAL_POSITION_QUERY_H

#include <stdint.h>

#include "terminal/key_decoder.h"
#include "terminal/tty.h"

namespace term {

class PositionQuery {
public:
    static constexpr int64_t LIMIT_MS = 300;  // a terminal answers well within this

    PositionQuery(Tty &tty, KeyDecoder &decoder) : tty_(tty), decoder_(decoder) {}

    void send();

    // Reads until the answer is in, or until LIMIT_MS have passed since send(). Keys typed
    // before it stay in the decoder for the prompt. True, with the 0-based position, when
    // it came. The usage text is written only after this, so no answer is still on its way
    // within the limit when the prompt ends: a later one, read with the keys, the decoder
    // takes as an answer; one later than the prompt reaches whatever reads next.
    bool await(unsigned *row, unsigned *col);

private:
    Tty &tty_;
    KeyDecoder &decoder_;
    int64_t deadline_ms_ = 0;
};

// Milliseconds of a clock that only goes forward.
int64_t monotonic_ms();

}  // namespace term

#endif
