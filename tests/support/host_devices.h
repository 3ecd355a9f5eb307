// A terminal or console window and keyboard as the host layer sees them, made by the test:
// rows of characters and a cursor, keys from a script, and a front end over both.
#ifndef MOLVEX_TESTS_SUPPORT_HOST_DEVICES_H
#define MOLVEX_TESTS_SUPPORT_HOST_DEVICES_H

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/run.h"
#include "tests/support/key_events.h"
#include "tests/support/scripted_clock.h"

namespace host_devices {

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

    // A step of Nothing is a wait in which no key came: a read that does not wait (a timeout
    // of 0) finds no key and leaves the step for the wait.
    Read read_key(vpc::KeyEvent *key, int timeout_ms) override
    {
        timeouts.push_back(timeout_ms);
        if (timeout_ms == 0 && !script.empty() && script.front().read == Read::Nothing)
            return Read::Nothing;
        if (script.empty())
            return Read::Gone;
        Step step = script.front();
        script.pop_front();
        *key = step.key;
        if (step.character)
            EXPECT_TRUE(code_page->keystroke_in_run(code_page->key_of(step.character), key));
        return step.read;
    }
    bool acted_as_control(uint8_t character) override
    {
        controls.push_back(character);
        return character == 0x03;
    }

    std::deque<Step> script;
    const chars::RunCodePage *code_page = nullptr;
    std::vector<int> timeouts;
    std::string controls;
};

class FrontEnd : public host::FrontEnd {
public:
    FrontEnd(unsigned rows, unsigned columns, unsigned cursor_row) : window(rows, columns), cursor_row(cursor_row) {}

    const char *name() const override { return "test"; }
    bool open(const host::ListedKeys &, bool, chars::CharacterKeys &characters, std::string *error) override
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
        return tells_cursor;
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
    bool tells_cursor = true;  // answers where its cursor is
    unsigned restores = 0;
};

inline void type(Keyboard &keyboard, char c)
{
    keyboard.script.push_back({host::KeyDevice::Read::Key, vpc::typed(c)});
}
inline void type(Keyboard &keyboard, char32_t c)
{
    keyboard.script.push_back({host::KeyDevice::Read::Key, {}, c});
}

inline int run(FrontEnd &front_end, std::u32string_view tail)
{
    return host::run_prompt(front_end, chars::CodePage437(), tail);
}

}  // namespace host_devices

#endif
