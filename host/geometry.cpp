#include "host/geometry.h"

namespace host {

vpc::DisplayConfig screen_for_window(unsigned rows, unsigned columns)
{
    if (rows == 0 || columns == 0) {
        rows = FALLBACK_ROWS;
        columns = FALLBACK_COLUMNS;
    }
    if (columns > MAX_COLUMNS)
        columns = MAX_COLUMNS;
    unsigned max_rows = TEXT_MEMORY / (columns * 2);
    if (max_rows > MAX_ROWS)
        max_rows = MAX_ROWS;
    if (rows > max_rows)
        rows = max_rows;
    vpc::DisplayConfig config = vpc::DisplayConfig::ega_vga((uint8_t)rows, (uint8_t)columns);
    config.mode = 3;  // a colour text mode, whatever the width
    return config;
}

Placement place_screen(unsigned rows, unsigned columns, unsigned row, unsigned col)
{
    Placement placement;
    if (rows != 0 && columns != 0) {
        placement.window_rows = rows;
        placement.window_columns = columns;
    } else {
        // A window that does not tell its size reaches at least down to its cursor, which
        // stands on its last row as often as not: text from there scrolls the window.
        columns = FALLBACK_COLUMNS;
        rows = row >= FALLBACK_ROWS && row < MAX_ROWS ? row + 1 : FALLBACK_ROWS;
    }
    placement.display = screen_for_window(rows, columns);
    unsigned screen_rows = placement.display.rows, screen_columns = placement.display.columns;
    if (row >= rows)
        row = rows - 1;
    unsigned lowest_top = rows - screen_rows;
    placement.top = row < lowest_top ? row : lowest_top;
    placement.at_bottom = placement.top == lowest_top;
    placement.display.cursor_row = (uint8_t)(row - placement.top);
    placement.display.cursor_col = (uint8_t)(col < screen_columns ? col : screen_columns - 1);
    return placement;
}

}  // namespace host
