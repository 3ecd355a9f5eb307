#include <string>

#include <gtest/gtest.h>

#include "console/screen.h"
#include "tests/support/display_text.h"
#include "tests/support/machine.h"

namespace {

using vpc::Adapter;
using vpc::DisplayConfig;

struct GeometryCase {
    const char *name;
    DisplayConfig display;
    uint16_t segment, max_col, max_row, row_bytes, screen_bytes;
};

class ScreenGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(ScreenGeometry, ComesFromTheBios)
{
    const GeometryCase &c = GetParam();
    DisplayConfig display = c.display;
    display.cursor_row = 3;
    display.cursor_col = 7;
    display.cursor_shape = 0x0B0C;
    Machine machine(display);
    screen_init();
    EXPECT_EQ(screen.video_segment, c.segment);
    EXPECT_EQ(screen.max_col, c.max_col);
    EXPECT_EQ(screen.max_row, c.max_row);
    EXPECT_EQ(screen.row_bytes, c.row_bytes);
    EXPECT_EQ(screen.screen_bytes, c.screen_bytes);
    EXPECT_EQ(screen.out_offset, 3 * c.row_bytes + 7 * 2);
    EXPECT_EQ(screen.saved_cursor_shape, 0x0B0C);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Adapters, ScreenGeometry, testing::Values(
    GeometryCase{.name = "Vga80x25", .display = DisplayConfig::ega_vga(25), .segment = 0xB800, .max_col = 79, .max_row = 24, .row_bytes = 160, .screen_bytes = 4000},
    GeometryCase{.name = "Vga80x50", .display = DisplayConfig::ega_vga(50), .segment = 0xB800, .max_col = 79, .max_row = 49, .row_bytes = 160, .screen_bytes = 8000},
    GeometryCase{.name = "Ega80x43", .display = DisplayConfig::ega_vga(43), .segment = 0xB800, .max_col = 79, .max_row = 42, .row_bytes = 160, .screen_bytes = 6880},
    GeometryCase{.name = "Vga40x25", .display = DisplayConfig::ega_vga(25, 40), .segment = 0xB800, .max_col = 39, .max_row = 24, .row_bytes = 80, .screen_bytes = 2000},
    GeometryCase{.name = "Cga80x25", .display = DisplayConfig::cga(), .segment = 0xB800, .max_col = 79, .max_row = 24, .row_bytes = 160, .screen_bytes = 4000},
    GeometryCase{.name = "Cga40x25", .display = DisplayConfig::cga(40), .segment = 0xB800, .max_col = 39, .max_row = 24, .row_bytes = 80, .screen_bytes = 2000},
    // No EGA services: whatever rows the card shows, the count is 25.
    GeometryCase{.name = "CgaClaiming50Rows", .display = DisplayConfig{Adapter::Cga, 3, 80, 50}, .segment = 0xB800, .max_col = 79, .max_row = 24, .row_bytes = 160, .screen_bytes = 4000},
    GeometryCase{.name = "Monochrome", .display = DisplayConfig::monochrome(), .segment = 0xB000, .max_col = 79, .max_row = 24, .row_bytes = 160, .screen_bytes = 4000}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// A VGA put into mode 7 through the BIOS keeps the colour bits in the equipment byte, and
// shows mode 7 from B000h all the same.
TEST(ScreenGeometry, Mode7OnAColourEquipmentByteUsesMonochromeMemory)
{
    DisplayConfig vga_in_mode7 = DisplayConfig::ega_vga();
    vga_in_mode7.mode = 7;
    vga_in_mode7.cursor_row = 2;
    Machine machine(vga_in_mode7);
    ASSERT_EQ(machine.pc.memory().read8(0x40, 0x10) & 0x30, 0x20) << "colour equipment bits";
    screen_init();
    EXPECT_EQ(screen.video_segment, 0xB000);
    EXPECT_EQ(screen.max_row, 24);
    print_text("mono");
    EXPECT_EQ(machine.pc.memory().read16(0xB000, 2 * 160), 0x076D) << "'m' at row 2 of B000h";
    EXPECT_EQ(machine.pc.memory().read16(0xB800, 2 * 160), 0x0000) << "nothing at B800h";
}

// A screen started with the cursor at (row, col), every cell holding '.', and a count of
// the cursor moves the BIOS was asked for.
struct ScreenRig : vpc::ScreenObserver {
    Machine machine;
    int cursor_moves = 0;

    explicit ScreenRig(unsigned row, unsigned col, DisplayConfig display = DisplayConfig::ega_vga())
        : machine(with_cursor(display, row, col))
    {
        auto &d = machine.pc.display();
        for (unsigned r = 0; r < display.rows; ++r)
            put_text(d, r, 0, std::string(display.columns, '.'));
        put_text(d, 0, 0, "top");
        d.observer = this;
        screen_init();
    }
    void cursor_moved() override { ++cursor_moves; }
    static DisplayConfig with_cursor(DisplayConfig d, unsigned row, unsigned col)
    {
        d.cursor_row = (uint8_t)row;
        d.cursor_col = (uint8_t)col;
        return d;
    }
    vpc::Display &display() { return machine.pc.display(); }
    std::string row(unsigned r) { return row_text(display(), r); }
    std::pair<int, int> cursor() { return {display().cursor_row(), display().cursor_col()}; }
};

TEST(PrintText, WrapsPastTheLastColumnAndMovesTheCursorOnceAtTheEnd)
{
    ScreenRig rig(5, 0);
    print_text(std::string(81, 'x').c_str());
    EXPECT_EQ(rig.row(5), std::string(80, 'x'));
    EXPECT_EQ(rig.row(6), "x" + std::string(79, '.'));
    EXPECT_EQ(rig.cursor(), std::make_pair(6, 1));
    EXPECT_EQ(rig.cursor_moves, 1);
    EXPECT_EQ(rig.display().cell(5, 0), 0x0778);
}

TEST(PrintText, ScrollsAsSoonAsTheLastCellIsWritten)
{
    ScreenRig rig(24, 78);
    print_text("ab");
    EXPECT_EQ(rig.row(0), std::string(80, '.')) << "the top row scrolled away";
    EXPECT_EQ(rig.row(23), std::string(78, '.') + "ab");
    EXPECT_EQ(rig.row(24), std::string(80, ' '));
    for (unsigned col = 0; col < 80; ++col)
        ASSERT_EQ(rig.display().cell(24, col), 0x0720);
    EXPECT_EQ(rig.cursor(), std::make_pair(24, 0));
}

TEST(PrintText, ScrollsAtALineFeedOnTheLastRow)
{
    ScreenRig rig(24, 10);
    new_line();
    EXPECT_EQ(rig.row(0), std::string(80, '.'));
    EXPECT_EQ(rig.row(23), std::string(80, '.'));
    EXPECT_EQ(rig.row(24), std::string(80, ' '));
    EXPECT_EQ(rig.cursor(), std::make_pair(24, 0));
}

TEST(PrintText, ScrollsTheWholeScreenOfAFiftyRowDisplay)
{
    ScreenRig rig(49, 0, DisplayConfig::ega_vga(50));
    put_text(rig.display(), 49, 0, "last");
    new_line();
    EXPECT_EQ(rig.row(48).substr(0, 4), "last");
    EXPECT_EQ(rig.row(49), std::string(80, ' '));
    EXPECT_EQ(rig.cursor(), std::make_pair(49, 0));
}

TEST(PrintText, LineFeedKeepsTheColumn)
{
    ScreenRig rig(2, 0);
    print_text("ab\ncd\r\nef");
    EXPECT_EQ(rig.row(2).substr(0, 4), "ab..");
    EXPECT_EQ(rig.row(3).substr(0, 5), "..cd.");
    EXPECT_EQ(rig.row(4).substr(0, 3), "ef.");
    EXPECT_EQ(rig.cursor(), std::make_pair(4, 2));
}

TEST(PrintText, OfTheEmptyStringOnlyPutsTheCursorWhereItIs)
{
    ScreenRig rig(7, 9);
    print_text("");
    EXPECT_EQ(rig.row(7), std::string(80, '.'));
    EXPECT_EQ(rig.cursor(), std::make_pair(7, 9));
    EXPECT_EQ(rig.cursor_moves, 1);
}

TEST(PrintText, NeverWritesPastTheScreenFromACursorBelowIt)
{
    ScreenRig rig(30, 5);  // 25 rows: the cursor stood outside the screen at start-up
    auto &memory = rig.machine.pc.memory();
    for (uint16_t offset = 4000; offset < 0x8000; ++offset)
        memory.write8(0xB800, offset, 0xA5);
    print_text("xy");
    new_line();
    print_text("usage");
    for (uint16_t offset = 4000; offset < 0x8000; ++offset)
        ASSERT_EQ(memory.read8(0xB800, offset), 0xA5) << "offset " << offset;
    EXPECT_EQ(rig.row(24).substr(0, 5), "usage");
    EXPECT_EQ(rig.cursor(), std::make_pair(24, 5));
}

struct CursorCase {
    const char *name;
    uint16_t row, col;
    int hw_row, hw_col;
};

class SetCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(SetCursor, TakesTheLowBytesUnchecked)
{
    const CursorCase &c = GetParam();
    ScreenRig rig(0, 0);
    set_cursor(c.row, c.col);
    EXPECT_EQ(rig.cursor(), std::make_pair(c.hw_row, c.hw_col));
    EXPECT_EQ(screen.out_offset, c.hw_row * 160 + c.hw_col * 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, SetCursor, testing::Values(
    CursorCase{.name = "OnTheScreen", .row = 10, .col = 20, .hw_row = 10, .hw_col = 20},
    CursorCase{.name = "RowPast255", .row = 300, .col = 2, .hw_row = 44, .hw_col = 2},
    CursorCase{.name = "RowMinusOne", .row = 0xFFFF, .col = 0, .hw_row = 255, .hw_col = 0},
    CursorCase{.name = "ColumnPast255", .row = 0, .col = 0x1FF, .hw_row = 0, .hw_col = 255},
    CursorCase{.name = "LastCell", .row = 24, .col = 79, .hw_row = 24, .hw_col = 79}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
