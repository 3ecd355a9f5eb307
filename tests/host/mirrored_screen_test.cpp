// The virtual PC's screen mirrored onto a window the test makes, through a whole run: the
// window scrolled as the screen is, and the cursor parked within the window's edge.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/mirrored_screen.h"
#include "host/run.h"
#include "tests/support/host_devices.h"

namespace {

using namespace host_devices;

// The usage text from the last row of any window ends the same: the bottom rows of a
// window taller than the text memory match those of one it holds, the rows above moved up
// as the terminal scrolls, and the cursor below the text.
TEST(HostRun, UsageTextFromTheLastRowOfATallWindowScrollsTheWindow)
{
    auto usage_from_the_last_row = [](unsigned rows, unsigned columns) {
        FrontEnd front_end(rows, columns, rows - 1);
        front_end.window.show(rows - 1, 0, 'M');  // what the shell printed last
        type(front_end.keyboard, 'x');
        EXPECT_EQ(run(front_end, U" 1 2"), host::FAILURE);
        return front_end;
    };
    FrontEnd fits = usage_from_the_last_row(50, 200);
    for (auto [rows, columns] : {std::pair{90u, 200u}, std::pair{150u, 120u}, std::pair{255u, 255u}}) {
        FrontEnd tall = usage_from_the_last_row(rows, columns);
        EXPECT_EQ(tall.window.scrolls, fits.window.scrolls) << rows;
        for (unsigned back = 1; back <= 10; ++back)
            EXPECT_EQ(tall.window.row_text(rows - back), fits.window.row_text(50 - back))
                << rows << " row " << rows - back;
        EXPECT_EQ(tall.window.cursor_row, rows - (50 - fits.window.cursor_row)) << rows;
        EXPECT_EQ(tall.restores, 1u);
    }
    EXPECT_GT(fits.window.scrolls, 0u);
    EXPECT_EQ(fits.window.row_text(50 - fits.window.scrolls - 1), "M");
}

// A window that tells little: the usage text from its last row still scrolls it there. A
// terminal that tells no size (a serial line), from the cursor on its last row; one that
// does not say where its cursor is, from its last row, wherever the cursor stood.
TEST(HostRun, UsageTextFromTheLastRowOfAWindowThatTellsLittle)
{
    // clang-format off
    struct Case { const char *name; unsigned rows, cursor_row; bool tells_size, tells_cursor; };
    for (Case c : {
        Case{"no size", 50, 49, false, true},
        Case{"no cursor", 25, 3, true, false},
    }) {
        // clang-format on
        FrontEnd front_end(c.rows, 80, c.cursor_row);
        front_end.tells_size = c.tells_size;
        front_end.tells_cursor = c.tells_cursor;
        type(front_end.keyboard, 'x');
        EXPECT_EQ(run(front_end, U" 1 2"), host::FAILURE) << c.name;
        EXPECT_GT(front_end.window.scrolls, 0u) << c.name;
        EXPECT_EQ(front_end.window.row_text(c.rows - 6), "     Molvex <row> <col> <list of options>") << c.name;
        EXPECT_EQ(front_end.window.cursor_row, c.rows - 1) << c.name;
    }
}

// A position beyond the window parks at its edge, its last row and column: the window's,
// not the screen's, where the window is taller or wider than the text memory holds. A
// window of no size keeps the cursor within its own edge.
TEST(HostRun, PromptBeyondTheWindowParksAtItsEdge)
{
    // clang-format off
    struct Case { unsigned rows, columns; bool tells_size; const char32_t *tail; unsigned want_row, want_col; };
    for (Case c : {
        Case{25, 80, true, U" 30 5 y", 24, 5},
        Case{25, 80, true, U" 5 100 y", 5, 79},
        Case{25, 80, true, U" -1 -1 y", 24, 79},      // row and column 255
        Case{150, 120, true, U" 200 7 y", 149, 7},    // taller than the screen: the window's edge
        Case{25, 300, true, U" 5 0xff y", 5, 255},    // wider than the screen's 255 columns
        Case{50, 80, false, U" 40 5 y", 40, 5},       // no size: where it is told
    }) {
        // clang-format on
        FrontEnd front_end(c.rows, c.columns, 0);
        front_end.tells_size = c.tells_size;
        type(front_end.keyboard, 'y');
        std::string name = std::to_string(c.rows) + "x" + std::to_string(c.columns) + " at";
        for (char32_t ch : std::u32string(c.tail))
            name += (char)ch;
        EXPECT_EQ(run(front_end, c.tail), 1) << name;
        EXPECT_EQ(front_end.window.cursor_row, c.want_row) << name;
        EXPECT_EQ(front_end.window.cursor_col, c.want_col) << name;
    }
}

}  // namespace
