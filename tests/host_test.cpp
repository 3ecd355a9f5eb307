// The host layer both non-DOS front ends run on: the screen placed in the window, the
// mirrored screen, the paced keys and a whole run, on a window and a keyboard the test
// makes.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/command_tail.h"
#include "host/geometry.h"
#include "host/run.h"
#include "key_events.h"

namespace {

// A window as a terminal keeps it: rows of characters, a cursor, and a line feed on the
// last row moving every row up.
class Window : public host::ScreenDevice {
public:
    Window(unsigned rows, unsigned columns) : rows(rows, std::string(columns, ' ')), columns(columns) {}

    void show(unsigned row, unsigned col, uint32_t character) override
    {
        ASSERT_LT(row, rows.size());
        ASSERT_LT(col, columns);
        rows[row][col] = character < 0x80 ? (char)character : '?';
    }
    void scroll_up(unsigned last_row) override
    {
        EXPECT_EQ(last_row, rows.size() - 1) << "a line feed on another row scrolls nothing";
        rows.erase(rows.begin());
        rows.push_back(std::string(columns, ' '));
        ++scrolls;
    }
    void park(unsigned row, unsigned col) override
    {
        ASSERT_LT(row, rows.size()) << "the window has no such row";
        ASSERT_LT(col, columns) << "the window has no such column";
        cursor_row = row, cursor_col = col;
    }

    std::string row_text(unsigned row) const { return rows[row].substr(0, rows[row].find_last_not_of(' ') + 1); }

    std::vector<std::string> rows;
    unsigned columns;
    unsigned cursor_row = ~0u, cursor_col = ~0u, scrolls = 0;
};

// Keys as the test scripts them, a keystroke or a character typed; a script that has run
// out reads as a hang-up.
class Keyboard : public host::KeyDevice {
public:
    struct Step {
        Read read;
        vpc::KeyEvent key = {};
        char32_t character = 0;  // typed: made a key by the run's code page
    };

    Read read_key(vpc::KeyEvent *key, int timeout_ms) override
    {
        timeouts.push_back(timeout_ms);
        if (script.empty())
            return Read::Gone;
        Step step = script.front();
        script.pop_front();
        *key = step.key;
        if (step.character)
            EXPECT_TRUE(code_page->keystroke_of(code_page->key_of(step.character), key));
        return step.read;
    }
    bool acted_as_control(uint8_t character) override
    {
        controls.push_back(character);
        return character == 0x03;
    }

    std::deque<Step> script;
    const host::RunCodePage *code_page = nullptr;
    std::vector<int> timeouts;
    std::string controls;
};

class FrontEnd : public host::FrontEnd {
public:
    FrontEnd(unsigned rows, unsigned columns, unsigned cursor_row) : window(rows, columns), cursor_row(cursor_row) {}

    const char *name() const override { return "test"; }
    bool open(const host::ListedKeys &, bool, host::CharacterKeys &characters, std::string *error) override
    {
        keyboard.code_page = &characters.code_page();
        *error = "cannot open";
        return opens;
    }
    bool window_size(unsigned *r, unsigned *c) override
    {
        *r = (unsigned)window.rows.size(), *c = window.columns;
        return tells_size;
    }
    bool cursor(unsigned *row, unsigned *col) override
    {
        *row = cursor_row, *col = 0;
        return true;
    }
    host::ScreenDevice &screen() override { return window; }
    host::KeyDevice &keys() override { return keyboard; }
    vpc::Clock &clock() override { return clock_; }
    void restore() override { ++restores; }
    int hung_up() override { return 129; }

    Window window;
    Keyboard keyboard;
    vpc::ScriptedClock clock_;
    unsigned cursor_row;
    bool opens = true;
    bool tells_size = true;
    unsigned restores = 0;
};

void type(Keyboard &keyboard, char c) { keyboard.script.push_back({host::KeyDevice::Read::Key, vpc::typed(c)}); }
void type(Keyboard &keyboard, char32_t c) { keyboard.script.push_back({host::KeyDevice::Read::Key, {}, c}); }

int run(FrontEnd &front_end, std::u32string_view tail)
{
    return host::run_prompt(front_end, host::CodePage437(), tail);
}

TEST(ScreenPlacement, PutsTheCursorsRowOnTheScreen)
{
    struct Case { unsigned rows, columns, row, col, want_rows, want_top, want_cursor_row, want_cursor_col; bool at_bottom; };
    for (Case c : {
        Case{25, 80, 24, 5, 25, 0, 24, 5, true},
        Case{90, 200, 89, 0, 81, 9, 80, 0, true},      // taller than the text memory holds
        Case{150, 120, 149, 0, 136, 14, 135, 0, true},
        Case{150, 120, 100, 0, 136, 14, 86, 0, true},
        Case{150, 120, 3, 0, 136, 3, 0, 0, false},    // high up: shown from the cursor's row
        Case{25, 80, 40, 300, 25, 0, 24, 79, true},   // a cursor outside the window: its edge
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
            EXPECT_EQ(tall.window.row_text(rows - back), fits.window.row_text(50 - back)) << rows << " row " << rows - back;
        EXPECT_EQ(tall.window.cursor_row, rows - (50 - fits.window.cursor_row)) << rows;
        EXPECT_EQ(tall.restores, 1u);
    }
    EXPECT_GT(fits.window.scrolls, 0u);
    EXPECT_EQ(fits.window.row_text(50 - fits.window.scrolls - 1), "M");
}

// A terminal that tells no size (a serial line): the usage text from the cursor on its last
// row still scrolls it there.
TEST(HostRun, UsageTextFromTheLastRowOfAWindowOfNoSize)
{
    FrontEnd front_end(50, 80, 49);
    front_end.tells_size = false;
    type(front_end.keyboard, 'x');
    EXPECT_EQ(run(front_end, U" 1 2"), host::FAILURE);
    EXPECT_GT(front_end.window.scrolls, 0u);
    EXPECT_EQ(front_end.window.row_text(44), "     Molvex <row> <col> <list of options>");
    EXPECT_EQ(front_end.window.cursor_row, 49u);
}

TEST(HostRun, PromptParksWhereItIsToldWhateverTheWindow)
{
    FrontEnd front_end(150, 120, 149);
    type(front_end.keyboard, 'a');
    type(front_end.keyboard, 'n');
    EXPECT_EQ(run(front_end, U" 140 7 yn"), 2);
    EXPECT_EQ(front_end.window.cursor_row, 140u);
    EXPECT_EQ(front_end.window.cursor_col, 7u);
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

TEST(HostRun, AHangUpEndsThePromptWithTheDevicePutBack)
{
    FrontEnd front_end(25, 80, 0);
    type(front_end.keyboard, 'q');  // then the script runs out: the device hangs up
    EXPECT_EQ(run(front_end, U" 5 5 yn"), 129);
    EXPECT_EQ(front_end.restores, 1u);
}

TEST(HostRun, ADeviceThatDoesNotOpenIsPutBackAndFails)
{
    FrontEnd front_end(25, 80, 0);
    front_end.opens = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(front_end, U" 5 5 yn"), host::FAILURE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "test: cannot open\n");
    EXPECT_EQ(front_end.restores, 1u);
}

// Any character is one key and one position, in any script; one not listed, of code
// page 437 or not, matches nothing.
TEST(HostRun, AnyCharacterIsAnOption)
{
    struct Case { const char32_t *list; std::u32string typed; int position; };
    for (const Case &c : {
        Case{U"\u0434\u043d", U"\u0436\u043d", 2},                   // дн: ж, then н
        Case{U"\u03b1\u03b2\u03b3", U"\u00df\u03b2", 2},            // αβγ: ß (E1h in 437, as β would be), then β
        Case{U"\u65e5\u672c\u8a9e", U"\u8a9e", 3},                   // 日本語
        Case{U"\U0001F44D\U0001F44E", U"\U0001F600\U0001F44E", 2},   // 👍👎: 😀, then 👎
        Case{U"x\u00e0", U"\u00e0", 2},                                // à keeps its byte, 85h
    }) {
        FrontEnd front_end(25, 80, 0);
        for (char32_t typed : c.typed)
            type(front_end.keyboard, typed);
        EXPECT_EQ(run(front_end, std::u32string(U" 5 5 ") + c.list), c.position);
    }
}

// A command tail is counted as COMMAND.COM lays it out, with the blank after the name.
TEST(HostRun, TheTailHoldsAtMost126Characters)
{
    std::u32string most = U" 5 5 " + std::u32string(121, U'\u0434');
    std::string tail, error;
    host::CodePage437 base;
    EXPECT_TRUE(host::tail_of(host::RunCodePage(base, most), most, &tail, &error)) << error;
    EXPECT_EQ(tail.size(), 126u);
    std::u32string over = most + U"\u043d";
    EXPECT_FALSE(host::tail_of(host::RunCodePage(base, over), over, &tail, &error));
    EXPECT_EQ(error, "the command line is 127 characters long; it holds at most 126");
    std::u32string cr = U" 5 5 a\rb";
    EXPECT_FALSE(host::tail_of(host::RunCodePage(base, cr), cr, &tail, &error));
    EXPECT_EQ(error, "the command line cannot hold a carriage return");
}

// A flag is two code points and one character: 121 of them fit, as 121 letters do.
TEST(HostRun, TheTailCountsCharactersAsTheUserSeesThem)
{
    std::u32string flags;
    for (int i = 0; i < 121; ++i)
        flags += i % 2 ? U"\U0001F1E9\U0001F1EA" : U"\U0001F1EA\U0001F1F8";
    std::u32string most = U" 5 5 " + flags;
    std::string tail, error;
    host::CodePage437 base;
    EXPECT_TRUE(host::tail_of(host::RunCodePage(base, most), most, &tail, &error)) << error;
    EXPECT_EQ(tail.size(), 126u);
    std::u32string over = most + U"\U0001F1EB\U0001F1F7";
    EXPECT_FALSE(host::tail_of(host::RunCodePage(base, over), over, &tail, &error));
    EXPECT_EQ(error, "the command line is 127 characters long; it holds at most 126");
}

// Every peek that finds no key waits until just past the clock's next second, as read at
// that peek (the keyboard is peeked once a poll); a key waiting, the peek returns it at once.
TEST(PacedKeys, OneWaitAPollAndEverySecondSeen)
{
    Keyboard keyboard;
    vpc::ScriptedClock clock(vpc::ScriptedClock::at(10, 0, 0) + 30, 25);
    host::PacedKeys keys(keyboard, clock, host::ListedKeys("y"));
    using Read = host::KeyDevice::Read;
    keyboard.script = {{Read::Nothing, {}}, {Read::Nothing, {}}, {Read::Key, vpc::typed('y')}, {Read::Nothing, {}}};
    vpc::KeyEvent key;
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_TRUE(keys.peek(&key));
    EXPECT_TRUE(keys.peek(&key)) << "the key stays until dropped";
    keys.drop();
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_EQ(keyboard.timeouts, (std::vector<int>{705, 455, 205, 955}));
    EXPECT_FALSE(keys.exhausted());
    EXPECT_FALSE(keys.peek(&key));  // the script has run out: a hang-up
    EXPECT_TRUE(keys.exhausted());
}

TEST(PacedKeys, ControlKeysActUnlessListed)
{
    using Read = host::KeyDevice::Read;
    for (auto [listed, is_key] : {std::pair{"yn", false}, std::pair{"y\x03", true}}) {
        Keyboard keyboard;
        vpc::ScriptedClock clock;
        host::PacedKeys keys(keyboard, clock, host::ListedKeys(listed));
        keyboard.script = {{Read::Key, vpc::typed('\x03')}, {Read::Key, vpc::typed('y')}};
        vpc::KeyEvent key;
        EXPECT_EQ(keys.peek(&key), is_key) << listed;
        EXPECT_EQ(keyboard.controls, is_key ? "" : "\x03") << listed;
        if (is_key)
            keys.drop();
        ASSERT_TRUE(keys.peek(&key));
        EXPECT_EQ(key.character, 'y');
    }
}

}  // namespace
