/*
 * Supplies the table that ScenarioTest runs on each built target: a command tail, a starting
 * display and the keys pressed, with the exit code, cursor, screen rows and wait expected at the
 * end. Small helpers build the displays, keys and usage rows, so that an entry shows mainly what
 * sets it apart. The expected exit code is the matching key's position in the list counted from 1,
 * 0 for an empty list, or 255 after the usage text.
 */
#include "scenarios.h"

namespace {

using vpc::cursor_key;
using vpc::DisplayConfig;
using vpc::extended;
using vpc::KeyboardBios;
using vpc::ScriptedKey;
using vpc::typed;

// The casts keep only the low 8 bits, so row and col must stay below 256.
DisplayConfig at(unsigned row, unsigned col, DisplayConfig display = DisplayConfig::ega_vga())
{
    display.cursor_row = (uint8_t)row;
    display.cursor_col = (uint8_t)col;
    // ScenarioTest expects this same shape back at exit.
    display.cursor_shape = 0x0D0E;
    return display;
}

// The delay reaches ScriptedKeys as delay_calls. Only UsageWaitEndsOnAKey sets it, so that its key
// is not there from the start.
ScriptedKey key(char c, uint32_t delay = 0) { return {typed(c), delay}; }
// The table expects an extended key to count by its scan code taken as a character: up is 48h,
// which matches 'H'.
ScriptedKey ext(uint8_t scan) { return {extended(scan), 0}; }
ScriptedKey cur(uint8_t scan) { return {cursor_key(scan), 0}; }

// 41 characters, one more than a 40-column row holds, so UsageOnFortyColumns expects the '>' alone
// on the next row and the later lines one row lower.
const char USAGE[] = "     Molvex <row> <col> <list of options>";
const char EXAMPLE_TITLE[] = "Example :";
const char EXAMPLE[] = "           Molvex 10 20 123456";

// The usage text printed from a cursor on row r: lines on r+1, r+3 and r+4.
std::vector<ExpectedRow> usage_from(unsigned r)
{
    // Row r + 2 is not listed, so its starting text must survive. usage_from(3) gives rows 4, 6
    // and 7.
    return {{r + 1, USAGE}, {r + 3, EXAMPLE_TITLE}, {r + 4, EXAMPLE}};
}

}  // namespace

const std::vector<Scenario> &scenarios()
{
    // Entries are filled by position: after the cursor come the changed rows, scrolls, BIOS, keys
    // left, clock step and the two wait limits. Rows are given as they stand after scrolling: from
    // row 22 of 25 the cursor would end on 28, so the screen scrolls 4 and the usage line moves
    // from 23 to 19. Cursor numbers wrap at 256: 300 becomes 44 and -1 becomes 255.
    static const std::vector<Scenario> table = {
        // The main path: a key not in the list changes nothing, a listed one ends it.
        {"ListedKeyAfterAnIgnoredOne", "10 20 123456", at(24, 0), {key('a'), key('4')}, 4, 10, 20},
        {"FirstOccurrenceWins", "0 0 aba", at(5, 5), {key('a')}, 1, 0, 0},
        {"SecondLetter", "0 0 aba", at(5, 5), {key('b')}, 2, 0, 0},
        {"CaseSensitive", "5 5 yn", at(0, 0), {key('Y'), key('N'), key('n')}, 2, 5, 5},
        {"TwelfthOption", "3 3 abcdefghijkl", at(0, 0), {key('l')}, 12, 3, 3},
        {"ExtraBlanksAndQuotedRow", "   7    '9'   xyz", at(0, 0), {key('z')}, 3, 7, 9},
        {"F1CountsAsSemicolon", "1 1 ;", at(0, 0), {ext(vpc::SCAN_F1)}, 1, 1, 1},
        {"SemicolonKey", "1 1 ;", at(0, 0), {key(';')}, 1, 1, 1},
        {"CursorUpCountsAsH", "1 1 xH", at(0, 0), {cur(vpc::SCAN_UP)}, 2, 1, 1},
        {"KeypadUpOnAnOlderBios", "1 1 xH", at(0, 0), {ext(vpc::SCAN_UP)}, 2, 1, 1, {}, 0,
         KeyboardBios::Older},
        {"CursorUpOnAnOlderBios", "1 1 xH", at(0, 0), {cur(vpc::SCAN_UP)}, 2, 1, 1, {}, 0,
         KeyboardBios::Older},
        {"F11ForCharacter85h", "2 2 a\x85", at(0, 0), {ext(vpc::SCAN_F11)}, 2, 2, 2},
        {"F11LostOnAnOlderBios", "2 2 a\x85", at(0, 0), {ext(vpc::SCAN_F11), key('a')}, 1, 2, 2, {}, 0,
         KeyboardBios::Older},
        {"EscapeAndTab", "2 2 \x1b\t", at(0, 0), {key('\r'), key('\x1b')}, 1, 2, 2},
        {"CtrlCIsAnOrdinaryKey", "2 2 \x03q", at(0, 0), {key('\x03')}, 1, 2, 2},
        {"QuotedListWithABlank", "3 4 'y n'", at(0, 0), {key('x'), key(' ')}, 2, 3, 4},
        {"DoubleQuotedListWithAnApostrophe", "3 4 \"'\"", at(0, 0), {key('\'')}, 1, 3, 4},
        {"HexadecimalRow", "0x0a 5 q", at(0, 0), {key('q')}, 1, 10, 5},
        {"UpperCaseXIsNoPrefix", "0X0a 5 q", at(3, 3), {key('q')}, 1, 0, 5},
        {"NegativeRow", "-1 3 q", at(0, 0), {key('q')}, 1, 255, 3},
        {"RowPast255", "300 2 q", at(0, 0), {key('q')}, 1, 44, 2},
        {"WordsThatAreNoNumbers", "row col q", at(9, 9), {key('q')}, 1, 0, 0},
        {"UnclosedQuoteRunsToTheEnd", "4 4 'ab c", at(0, 0), {key(' ')}, 3, 4, 4},
        {"EmptyListEndsOnAnyKey", "5 6 ''", at(0, 0), {key('z')}, 0, 5, 6},
        {"MonochromeMainPath", "12 40 yn", at(20, 0, DisplayConfig::monochrome()), {key('y')}, 1, 12, 40},

        // The usage path: any other number of words.
        {"UsageForTwoWords", "10 20", at(3, 7), {}, 255, 9, 0, usage_from(3), 0, KeyboardBios::Enhanced, 0,
         50, 20, 21},
        {"UsageForFourWords", "1 2 3 4", at(10, 0), {}, 255, 16, 0, usage_from(10), 0,
         KeyboardBios::Enhanced, 0, 100, 20, 21},
        {"UsageForAnEmptyTail", "", at(0, 30), {}, 255, 6, 0, usage_from(0), 0, KeyboardBios::Enhanced, 0,
         50, 20, 21},
        {"UsageWaitEndsOnAKey", "x", at(3, 0), {key('k', 30)}, 255, 9, 0, usage_from(3), 0,
         KeyboardBios::Enhanced, 0, 50, 0, 20},
        {"UsageScrollsAtTheBottom", "", at(22, 0), {}, 255, 24, 0,
         {{19, USAGE}, {21, EXAMPLE_TITLE}, {22, EXAMPLE}}, 4, KeyboardBios::Enhanced, 0, 50, 20, 21},
        {"UsageOnFiftyRows", "", at(40, 0, DisplayConfig::ega_vga(50)), {}, 255, 46, 0, usage_from(40), 0,
         KeyboardBios::Enhanced, 0, 50, 20, 21},
        {"UsageOnMonochrome", "1", at(2, 0, DisplayConfig::monochrome()), {}, 255, 8, 0, usage_from(2), 0,
         KeyboardBios::Enhanced, 0, 50, 20, 21},
        {"UsageOnFortyColumns", "", at(1, 0, DisplayConfig::cga(40)), {}, 255, 8, 0,
         {{2, "     Molvex <row> <col> <list of options"}, {3, ">"}, {5, EXAMPLE_TITLE}, {6, EXAMPLE}}, 0,
         KeyboardBios::Enhanced, 0, 50, 20, 21},
    };
    return table;
}
