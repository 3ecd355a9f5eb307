// The virtual PC's screen in a window: its size within the text memory, and the row it is
// shown from.
#include <string>

#include <gtest/gtest.h>

#include "host/geometry.h"

namespace {

TEST(ScreenPlacement, PutsTheCursorsRowOnTheScreen)
{
    struct Case {
        unsigned rows, columns, row, col, want_rows, want_top, want_cursor_row, want_cursor_col;
        bool at_bottom;
    };
    for (Case c : {
             Case{25, 80, 24, 5, 25, 0, 24, 5, true},
             Case{90, 200, 89, 0, 81, 9, 80, 0, true},  // taller than the text memory holds
             Case{150, 120, 149, 0, 136, 14, 135, 0, true},
             Case{150, 120, 100, 0, 136, 14, 86, 0, true},
             Case{150, 120, 3, 0, 136, 3, 0, 0, false},   // high up: shown from the cursor's row
             Case{25, 80, 40, 300, 25, 0, 24, 79, true},  // a cursor outside the window: its edge
             Case{0, 0, ~0u, 0, 24, 0, 23, 0, true},      // no size: 80 by 24, from the last row
             Case{0, 0, 49, 3, 50, 0, 49, 3, true},       // no size: as high as reaches the cursor
             Case{0, 0, 10, 3, 24, 0, 10, 3, true},
         }) {
        host::Placement p = host::place_screen(c.rows, c.columns, c.row, c.col);
        std::string name = std::to_string(c.rows) + "x" + std::to_string(c.columns) + " at " + std::to_string(c.row);
        EXPECT_EQ(p.display.rows, c.want_rows) << name;
        EXPECT_EQ(p.top, c.want_top) << name;
        EXPECT_EQ(p.display.cursor_row, c.want_cursor_row) << name;
        EXPECT_EQ(p.display.cursor_col, c.want_cursor_col) << name;
        EXPECT_EQ(p.at_bottom, c.at_bottom) << name;
    }
}

TEST(WindowGeometry, FitsTheTextMemory)
{
    struct Case {
        unsigned rows, columns, want_rows, want_columns;
    };
    for (Case c : {
             Case{.rows = 24, .columns = 80, .want_rows = 24, .want_columns = 80},
             Case{.rows = 1, .columns = 1, .want_rows = 1, .want_columns = 1},
             Case{.rows = 50, .columns = 300, .want_rows = 50, .want_columns = 255},
             Case{.rows = 100, .columns = 300, .want_rows = 64, .want_columns = 255},
             Case{.rows = 0, .columns = 0, .want_rows = 24, .want_columns = 80},
             Case{.rows = 400, .columns = 40, .want_rows = 255, .want_columns = 40},
         }) {
        vpc::DisplayConfig d = host::screen_for_window(c.rows, c.columns);
        EXPECT_EQ(d.rows, c.want_rows) << c.rows << "x" << c.columns;
        EXPECT_EQ(d.columns, c.want_columns) << c.rows << "x" << c.columns;
        EXPECT_LE(d.rows * d.columns * 2u, 0x8000u);
    }
}

}  // namespace
