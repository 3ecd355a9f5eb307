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
    // it came.
    bool await(unsigned *row, unsigned *col);

    // Waits the rest of the limit for an answer still on its way and takes it, so that it
    // never reaches whatever reads the terminal next.
    void settle();

private:
    Tty &tty_;
    KeyDecoder &decoder_;
    int64_t deadline_ms_ = 0;
};

// Milliseconds of a clock that only goes forward.
int64_t monotonic_ms();

}  // namespace term

#endif
