#include "host/mirrored_screen.h"

namespace host {

void MirroredScreen::show_cell(unsigned index)
{
    const vpc::DisplayConfig &geometry = display_.config();
    if (index >= (unsigned)geometry.columns * geometry.rows)
        return;  // outside the screen: the window has no such cell
    unsigned row = index / geometry.columns, col = index % geometry.columns;
    device_.show(top_ + row, col, code_page_.glyph_of((uint8_t)display_.cell(row, col)));
}

void MirroredScreen::cells_written(uint16_t offset, uint16_t cells)
{
    for (unsigned i = 0; i < cells; ++i)
        show_cell(offset / 2u + i);
}

void MirroredScreen::cells_copied(uint16_t to, uint16_t from, uint16_t cells)
{
    const vpc::DisplayConfig &geometry = display_.config();
    unsigned row_bytes = geometry.columns * 2u;
    bool whole_screen_up = to == 0 && from == row_bytes && cells == geometry.columns * (geometry.rows - 1u);
    if (whole_screen_up && at_bottom_) {
        // The screen's last row is the window's: the window scrolls as the screen does,
        // and what stands above the screen moves up with it, as a terminal's text would.
        device_.scroll_up(top_ + geometry.rows - 1u);
        return;
    }
    cells_written(to, cells);
}

namespace {

// n, or the last of `size` when past it; as it is when the size is unknown (0).
unsigned within(unsigned n, unsigned size)
{
    return size != 0 && n >= size ? size - 1 : n;
}

}  // namespace

void MirroredScreen::cursor_moved()
{
    device_.park(within(top_ + display_.cursor_row(), window_rows_), within(display_.cursor_col(), window_columns_));
}

}  // namespace host
