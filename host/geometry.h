// Where the virtual PC's screen stands in a terminal's or console's window: its size
// within what a text mode holds, and the window row its top row is shown on.
#ifndef MOLVEX_HOST_GEOMETRY_H
#define MOLVEX_HOST_GEOMETRY_H

#include "pc/virtual/display.h"

namespace host {

enum : unsigned {
    MAX_COLUMNS = 255,     // the BIOS reports columns in one byte
    MAX_ROWS = 255,        // and rows too
    TEXT_MEMORY = 0x8000,  // bytes of text memory at B800h
    FALLBACK_ROWS = 24,
    FALLBACK_COLUMNS = 80,
};

// An EGA/VGA-class text screen of the window's size, cut to what the text memory holds.
vpc::DisplayConfig screen_for_window(unsigned rows, unsigned columns);

struct Placement {
    vpc::DisplayConfig display;  // the screen, its cursor where the window's stands
    unsigned top = 0;            // the window row that shows the screen's row 0
    bool at_bottom = true;       // the screen's last row is the window's last row
    // The window's size as it tells it, where the cursor parks at most; 0 when it tells none.
    unsigned window_rows = 0, window_columns = 0;
};

// The screen for a window of rows by columns whose cursor stands at (row, col). A window
// taller than the screen shows it from the cursor's row, or as its bottom rows when the
// cursor is that low: so text from the cursor goes where the window would put it, and
// scrolls the window at the window's last row. A window of no size (0 rows or columns) is
// 80 columns wide, and 24 rows high or as high as reaches the cursor's row.
// That size places the screen only: the cursor is parked where it is told, and the window
// keeps it within its own edge.
Placement place_screen(unsigned rows, unsigned columns, unsigned row, unsigned col);

}  // namespace host

#endif
