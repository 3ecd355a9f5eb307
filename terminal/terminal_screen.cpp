#include "terminal/terminal_screen.h"

#include "characters/unicode.h"
#include "terminal/signals.h"

namespace term {

// Appended piece by piece: "\x1b[" + ... would insert before the number, moving its digits
// (memmove), one more C library function looked up at a start.
std::string TerminalScreen::cursor_sequence(unsigned row, unsigned col)
{
    std::string sequence = "\x1b[";
    sequence += std::to_string(row + 1);
    sequence += ';';
    sequence += std::to_string(col + 1);
    sequence += 'H';
    return sequence;
}

void TerminalScreen::move_to(unsigned row, unsigned col)
{
    out_ += cursor_sequence(row, col);
    next_row_ = row, next_col_ = col;
}

void TerminalScreen::show(unsigned row, unsigned col, uint32_t character)
{
    if (row != next_row_ || col != next_col_)
        move_to(row, col);
    chars::append_utf8(out_, character);
    // After the last column the terminal's cursor stays put, so the next cell needs a move.
    next_col_ = col + 1 < columns_ ? col + 1 : ~0u;
}

void TerminalScreen::scroll_up(unsigned last_row)
{
    move_to(last_row, 0);
    out_ += "\n";
    next_row_ = next_col_ = ~0u;
}

void TerminalScreen::park(unsigned row, unsigned col)
{
    std::string park = cursor_sequence(row, col);
    set_park_sequence(park.data(), park.size());  // sent again after a resize or a stop
    out_ += park;
    next_row_ = next_col_ = ~0u;
    flush();
}

void TerminalScreen::flush()
{
    tty_.write(out_);
    out_.clear();
}

}  // namespace term
