// The behaviour of the whole program as a table: a command line, a machine and keys in;
// exit code, cursor and screen out. Every scenario runs on the core compiled for this
// host and on the real MOLVEX.COM.
#ifndef MOLVEX_TESTS_SUPPORT_SCENARIOS_H
#define MOLVEX_TESTS_SUPPORT_SCENARIOS_H

#include <string>
#include <vector>

#include "tests/support/scripted_keys.h"
#include "pc/virtual/virtual_pc.h"

struct ExpectedRow {
    unsigned row;
    std::string text;  // written from column 0; the rest of the row keeps what it showed
};

struct Scenario {
    const char *name;
    std::string tail;  // the text typed after the program's name
    vpc::DisplayConfig display;
    std::vector<vpc::ScriptedKey> keys;
    int exit_code;
    int cursor_row, cursor_col;
    std::vector<ExpectedRow> rows = {};  // rows the program writes; all others unchanged
    unsigned scrolls = 0;                // rows the screen scrolled up by
    vpc::KeyboardBios bios = vpc::KeyboardBios::Enhanced;
    size_t keys_left = 0;
    // The clock starts at 10:00:00 and moves on by clock_step hundredths a reading; a
    // timed wait must end within [wait_at_least, wait_below) seconds of the start.
    uint32_t clock_step = 50;
    double wait_at_least = 0, wait_below = 1e9;
};

const std::vector<Scenario> &scenarios();

#endif
