#include "tests/support/scenarios.h"

namespace {

using vpc::cursor_key;
using vpc::DisplayConfig;
using vpc::extended;
using vpc::KeyboardBios;
using vpc::ScriptedKey;
using vpc::typed;

DisplayConfig at(unsigned row, unsigned col, DisplayConfig display = DisplayConfig::ega_vga())
{
    display.cursor_row = (uint8_t)row;
    display.cursor_col = (uint8_t)col;
    display.cursor_shape = 0x0D0E;
    return display;
}

ScriptedKey key(char c, uint32_t delay = 0)
{
    return {typed(c), delay};
}
ScriptedKey ext(uint8_t scan)
{
    return {extended(scan), 0};
}
ScriptedKey cur(uint8_t scan)
{
    return {cursor_key(scan), 0};
}

const char USAGE[] = "     Molvex <row> <col> <list of options>";
const char EXAMPLE_TITLE[] = "Example :";
const char EXAMPLE[] = "           Molvex 10 20 123456";

// The usage text printed from a cursor on row r: lines on r+1, r+3 and r+4.
std::vector<ExpectedRow> usage_from(unsigned r)
{
    return {{r + 1, USAGE}, {r + 3, EXAMPLE_TITLE}, {r + 4, EXAMPLE}};
}

}  // namespace

const std::vector<Scenario> &scenarios()
{
    // clang-format off
    static const std::vector<Scenario> table = {
        // The main path: a key not in the list changes nothing, a listed one ends it.
        Scenario{.name = "ListedKeyAfterAnIgnoredOne", .tail = "10 20 123456", .display = at(24, 0), .keys = {key('a'), key('4')}, .exit_code = 4, .cursor_row = 10, .cursor_col = 20},
        Scenario{.name = "FirstOccurrenceWins", .tail = "0 0 aba", .display = at(5, 5), .keys = {key('a')}, .exit_code = 1, .cursor_row = 0, .cursor_col = 0},
        Scenario{.name = "SecondLetter", .tail = "0 0 aba", .display = at(5, 5), .keys = {key('b')}, .exit_code = 2, .cursor_row = 0, .cursor_col = 0},
        Scenario{.name = "CaseSensitive", .tail = "5 5 yn", .display = at(0, 0), .keys = {key('Y'), key('N'), key('n')}, .exit_code = 2, .cursor_row = 5, .cursor_col = 5},
        Scenario{.name = "TwelfthOption", .tail = "3 3 abcdefghijkl", .display = at(0, 0), .keys = {key('l')}, .exit_code = 12, .cursor_row = 3, .cursor_col = 3},
        Scenario{.name = "ExtraBlanksAndQuotedRow", .tail = "   7    '9'   xyz", .display = at(0, 0), .keys = {key('z')}, .exit_code = 3, .cursor_row = 7, .cursor_col = 9},
        Scenario{.name = "F1CountsAsSemicolon", .tail = "1 1 ;", .display = at(0, 0), .keys = {ext(vpc::SCAN_F1)}, .exit_code = 1, .cursor_row = 1, .cursor_col = 1},
        Scenario{.name = "SemicolonKey", .tail = "1 1 ;", .display = at(0, 0), .keys = {key(';')}, .exit_code = 1, .cursor_row = 1, .cursor_col = 1},
        Scenario{.name = "CursorUpCountsAsH", .tail = "1 1 xH", .display = at(0, 0), .keys = {cur(vpc::SCAN_UP)}, .exit_code = 2, .cursor_row = 1, .cursor_col = 1},
        Scenario{.name = "KeypadUpOnAnOlderBios", .tail = "1 1 xH", .display = at(0, 0), .keys = {ext(vpc::SCAN_UP)}, .exit_code = 2, .cursor_row = 1, .cursor_col = 1, .bios = KeyboardBios::Older},
        Scenario{.name = "CursorUpOnAnOlderBios", .tail = "1 1 xH", .display = at(0, 0), .keys = {cur(vpc::SCAN_UP)}, .exit_code = 2, .cursor_row = 1, .cursor_col = 1, .bios = KeyboardBios::Older},
        Scenario{.name = "F11ForCharacter85h", .tail = "2 2 a\x85", .display = at(0, 0), .keys = {ext(vpc::SCAN_F11)}, .exit_code = 2, .cursor_row = 2, .cursor_col = 2},
        Scenario{.name = "F11LostOnAnOlderBios", .tail = "2 2 a\x85", .display = at(0, 0), .keys = {ext(vpc::SCAN_F11), key('a')}, .exit_code = 1, .cursor_row = 2, .cursor_col = 2, .bios = KeyboardBios::Older},
        Scenario{.name = "EscapeAndTab", .tail = "2 2 \x1b\t", .display = at(0, 0), .keys = {key('\r'), key('\x1b')}, .exit_code = 1, .cursor_row = 2, .cursor_col = 2},
        Scenario{.name = "CtrlCIsAnOrdinaryKey", .tail = "2 2 \x03q", .display = at(0, 0), .keys = {key('\x03')}, .exit_code = 1, .cursor_row = 2, .cursor_col = 2},
        Scenario{.name = "QuotedListWithABlank", .tail = "3 4 'y n'", .display = at(0, 0), .keys = {key('x'), key(' ')}, .exit_code = 2, .cursor_row = 3, .cursor_col = 4},
        Scenario{.name = "DoubleQuotedListWithAnApostrophe", .tail = "3 4 \"'\"", .display = at(0, 0), .keys = {key('\'')}, .exit_code = 1, .cursor_row = 3, .cursor_col = 4},
        Scenario{.name = "HexadecimalRow", .tail = "0x0a 5 q", .display = at(0, 0), .keys = {key('q')}, .exit_code = 1, .cursor_row = 10, .cursor_col = 5},
        Scenario{.name = "UpperCaseXIsNoPrefix", .tail = "0X0a 5 q", .display = at(3, 3), .keys = {key('q')}, .exit_code = 1, .cursor_row = 0, .cursor_col = 5},
        Scenario{.name = "NegativeRow", .tail = "-1 3 q", .display = at(0, 0), .keys = {key('q')}, .exit_code = 1, .cursor_row = 255, .cursor_col = 3},
        Scenario{.name = "RowPast255", .tail = "300 2 q", .display = at(0, 0), .keys = {key('q')}, .exit_code = 1, .cursor_row = 44, .cursor_col = 2},
        Scenario{.name = "WordsThatAreNoNumbers", .tail = "row col q", .display = at(9, 9), .keys = {key('q')}, .exit_code = 1, .cursor_row = 0, .cursor_col = 0},
        Scenario{.name = "UnclosedQuoteRunsToTheEnd", .tail = "4 4 'ab c", .display = at(0, 0), .keys = {key(' ')}, .exit_code = 3, .cursor_row = 4, .cursor_col = 4},
        Scenario{.name = "EmptyListEndsOnAnyKey", .tail = "5 6 ''", .display = at(0, 0), .keys = {key('z')}, .exit_code = 0, .cursor_row = 5, .cursor_col = 6},
        Scenario{.name = "MonochromeMainPath", .tail = "12 40 yn", .display = at(20, 0, DisplayConfig::monochrome()), .keys = {key('y')}, .exit_code = 1, .cursor_row = 12, .cursor_col = 40},

        // The usage path: any other number of words.
        Scenario{.name = "UsageForTwoWords", .tail = "10 20", .display = at(3, 7), .keys = {}, .exit_code = 255, .cursor_row = 9, .cursor_col = 0, .rows = usage_from(3), .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageForFourWords", .tail = "1 2 3 4", .display = at(10, 0), .keys = {}, .exit_code = 255, .cursor_row = 16, .cursor_col = 0, .rows = usage_from(10), .clock_step = 100, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageForAnEmptyTail", .tail = "", .display = at(0, 30), .keys = {}, .exit_code = 255, .cursor_row = 6, .cursor_col = 0, .rows = usage_from(0), .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageWaitEndsOnAKey", .tail = "x", .display = at(3, 0), .keys = {key('k', 30)}, .exit_code = 255, .cursor_row = 9, .cursor_col = 0, .rows = usage_from(3), .clock_step = 50, .wait_at_least = 0, .wait_below = 20},
        Scenario{.name = "UsageScrollsAtTheBottom", .tail = "", .display = at(22, 0), .keys = {}, .exit_code = 255, .cursor_row = 24, .cursor_col = 0, .rows = {{19, USAGE}, {21, EXAMPLE_TITLE}, {22, EXAMPLE}}, .scrolls = 4, .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageOnFiftyRows", .tail = "", .display = at(40, 0, DisplayConfig::ega_vga(50)), .keys = {}, .exit_code = 255, .cursor_row = 46, .cursor_col = 0, .rows = usage_from(40), .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageOnMonochrome", .tail = "1", .display = at(2, 0, DisplayConfig::monochrome()), .keys = {}, .exit_code = 255, .cursor_row = 8, .cursor_col = 0, .rows = usage_from(2), .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
        Scenario{.name = "UsageOnFortyColumns", .tail = "", .display = at(1, 0, DisplayConfig::cga(40)), .keys = {}, .exit_code = 255, .cursor_row = 8, .cursor_col = 0, .rows = {{2, "     Molvex <row> <col> <list of options"}, {3, ">"}, {5, EXAMPLE_TITLE}, {6, EXAMPLE}}, .clock_step = 50, .wait_at_least = 20, .wait_below = 21},
    };
    // clang-format on
    return table;
}
