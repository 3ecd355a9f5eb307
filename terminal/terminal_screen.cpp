#include "terminal/terminal_screen.h"

#include "terminal/cp437.h"
#include "terminal/signals.h"

namespace term {

std::string TerminalScreen::cursor_sequence(unsigned row, unsigned col)
{
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

void TerminalScreen::move_to(unsigned row, unsigned col)
{
    out_ += cursor_sequence(row, col);
}

void TerminalScreen::show_cell(unsigned index)
{
    const vpc::DisplayConfig &geometry = display_.config();
    unsigned columns = geometry.columns;
    if (index >= (unsigned)columns * geometry.rows)
        return;  // outside the screen: the terminal has no such cell
    unsigned row = index / columns, col = index % columns;
    if (index != next_index_)
        move_to(row, col);
    append_utf8(out_, cp437_to_unicode((uint8_t)display_.cell(row, col)));
    // After the last column the terminal's cursor stays put, so the next cell needs a move.
    next_index_ = col + 1 < columns ? index + 1 : ~0u;
}

void TerminalScreen::cells_written(uint16_t offset, uint16_t cells)
{
    for (unsigned i = 0; i < cells; ++i)
        show_cell(offset / 2 + i);
}

void TerminalScreen::cells_copied(uint16_t to, uint16_t from, uint16_t cells)
{
    const vpc::DisplayConfig &geometry = display_.config();
    unsigned row_bytes = geometry.columns * 2u;
    if (to == 0 && from == row_bytes && cells == geometry.columns * (geometry.rows - 1u)) {
        // The whole screen moved up a row: a line feed on the bottom row does the same.
        move_to(geometry.rows - 1u, 0);
        out_ += "\n";
        next_index_ = ~0u;
        return;
    }
    cells_written(to, cells);
}

void TerminalScreen::cursor_moved()
{
    std::string park = cursor_sequence(display_.cursor_row(), display_.cursor_col());
    set_park_sequence(park.data(), park.size());  // sent again after a resize or a stop
    out_ += park;
    next_index_ = ~0u;
    flush();
}

void TerminalScreen::flush()
{
    tty_.write(out_);
    out_.clear();
}

}  // namespace term
