// The one reader of control sequences a terminal sends: ESC [, parameter bytes 30h-3Fh,
// intermediate bytes 20h-2Fh, a final byte 40h-7Eh. Keys and the answer to a cursor
// position query (ESC [ row ; col R) are both read with it.
#ifndef MOLVEX_TERMINAL_CONTROL_SEQUENCE_H
#define MOLVEX_TERMINAL_CONTROL_SEQUENCE_H

#include <stddef.h>
#include <stdint.h>

#include <deque>

namespace term {

struct ControlSequence {
    enum class Read { Whole, Partial, NotOne };
    static constexpr size_t LONGEST = 32;  // longer than any key or report a terminal sends

    Read read = Read::Partial;
    size_t length = 0;         // bytes it takes; for NotOne, the bytes to pass over
    unsigned numbers[2] = {};  // the first two parameters, 0 where left out
    unsigned count = 0;        // parameters begun
    bool plain = true;         // digits and ';' only: no private marker, no intermediate
    uint8_t final = 0;

    // The parameters as a cursor position report gives them: exactly a row and a column.
    bool is_position_report() const;
};

// Reads the sequence that begins at bytes[start], which is ESC and then '['.
ControlSequence read_control_sequence(const std::deque<uint8_t> &bytes, size_t start);

}  // namespace term

#endif
