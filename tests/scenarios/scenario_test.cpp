/*
 * Runs each scenario of the table on each built target and checks the machine it leaves. The
 * screen is first filled with text that differs from row to row, the program runs, and the result
 * is compared with a screen worked out from the same text, so stray writes and wrong scrolling
 * both show. A second suite checks how often the keyboard is polled during the usage wait.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scenarios.h"
#include "tests/support/display_text.h"
#include "tests/support/machine.h"

namespace {

using vpc::Halt;
using vpc::ScriptedClock;

// Waits are measured from this time, in hundredths of a second.
const uint32_t CLOCK_START = ScriptedClock::at(10, 0, 0);

// Row 3 starts "row 3 jkl": the filler at position 6 is letter (3 + 6) % 26 = 9, 'j'. Each row
// shifts the letters, so a misplaced row cannot pass for another.
std::string starting_row(unsigned row, unsigned columns)
{
    std::string text = "row " + std::to_string(row) + " ";
    while (text.size() < columns)
        text += (char)('a' + (row + text.size()) % 26);
    // Cuts the label too if the screen is narrower than it.
    return text.substr(0, columns);
}

// The scenario's machine, every row of its screen filled with text of its own.
void set_up(Machine &m, const Scenario &s)
{
    for (const auto &k : s.keys)
        m.keys.add(k.key, k.delay_calls);
    m.pc.set_command_tail(s.tail);
    for (unsigned row = 0; row < s.display.rows; ++row)
        put_text(m.pc.display(), row, 0, starting_row(row, s.display.columns));
}

// The screen the scenario leaves: the starting screen scrolled, with its rows written over.
std::vector<std::string> expected_screen(const Scenario &s)
{
    std::vector<std::string> rows;
    for (unsigned row = 0; row < s.display.rows; ++row) {
        // With 25 rows and 4 scrolls, row 0 shows what began on row 4, and rows 21 to 24 come up
        // blank.
        unsigned source = row + s.scrolls;
        rows.push_back(source < s.display.rows ? starting_row(source, s.display.columns)
                                               : std::string(s.display.columns, ' '));
    }
    // Runs after the scrolling, since these row numbers are final positions. Only the text's own
    // length is replaced and the rest of the row must survive; the text must fit the row, or the
    // string would grow past the screen's width.
    for (const auto &written : s.rows)
        rows[written.row].replace(0, written.text.size(), written.text);
    return rows;
}

// The parameter pairs a scenario with a target, so a failure names both.
class ScenarioTest : public testing::TestWithParam<std::tuple<Scenario, Target>> {};

TEST_P(ScenarioTest, Runs)
{
    const auto &[s, target] = GetParam();
    Machine m(s.display, s.bios, ScriptedClock(CLOCK_START, s.clock_step));
    set_up(m, s);
    EXPECT_EQ(m.run(target), Halt::Exited) << m.fault;
    const vpc::Display &d = m.pc.display();
    EXPECT_EQ(m.pc.exit_code(), s.exit_code);
    EXPECT_EQ(d.cursor_row(), s.cursor_row);
    EXPECT_EQ(d.cursor_col(), s.cursor_col);
    EXPECT_EQ(d.cursor_shape(), s.display.cursor_shape);
    EXPECT_EQ(d.shape_sets(), 1u) << "the shape is put back once, at exit";
    EXPECT_EQ(m.keys.left(), s.keys_left);

    std::vector<std::string> expected = expected_screen(s);
    for (unsigned row = 0; row < s.display.rows; ++row) {
        EXPECT_EQ(row_text(d, row), expected[row]) << "row " << row;
        // The high byte of a cell is its attribute, and rows scrolled in must have 07h too.
        for (unsigned col = 0; col < s.display.columns; ++col)
            ASSERT_EQ(d.cell(row, col) >> 8, 0x07) << "attribute at " << row << "," << col;
    }

    double waited = (m.clock.last_reading() - CLOCK_START) / 100.0;
    // A prompt that never reads the clock has no last reading to measure from, so then the
    // scenario must not ask for a wait.
    if (m.clock.readings()) {
        EXPECT_GE(waited, s.wait_at_least);
        EXPECT_LT(waited, s.wait_below);
    } else {
        EXPECT_EQ(s.wait_at_least, 0) << "the usage wait never read the clock";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, testing::Combine(testing::ValuesIn(scenarios()), built_targets()),
                         [](const auto &info) {
                             // The order follows Combine: element 0 is the scenario, element 1 the
                             // target.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    target_name(std::get<1>(info.param));
                         });

// A poll that finds no key checks the keyboard once, and the clock is read between polls:
// a key source that sleeps on a check that finds no key counts on it (pc/virtual/keyboard.h).
class IdlePolling : public testing::TestWithParam<std::tuple<vpc::KeyboardBios, Target>> {};

TEST_P(IdlePolling, ChecksTheKeyboardOnceAClockReading)
{
    const auto &[bios, target] = GetParam();
    // At 0.37 seconds a reading, a 20-second wait takes about 55 readings.
    Machine m({}, bios, ScriptedClock(CLOCK_START, 37));
    m.pc.set_command_tail("5 5");  // the usage text, and its wait for a key that never comes
    EXPECT_EQ(m.run(target), Halt::Exited) << m.fault;
    // Rules out a run that barely polled, where the equality below would prove little.
    ASSERT_GT(m.clock.readings(), 20u);
    EXPECT_EQ(m.keys.empty_peeks(), m.clock.readings() - 1) << "one check before each reading but the first";
}

INSTANTIATE_TEST_SUITE_P(Bioses, IdlePolling,
                         testing::Combine(testing::Values(vpc::KeyboardBios::Enhanced, vpc::KeyboardBios::Older),
                                          built_targets()),
                         [](const auto &info) {
                             // Names the BIOS by hand, as the test name needs text and the
                             // parameter is an enum value.
                             bool enhanced = std::get<0>(info.param) == vpc::KeyboardBios::Enhanced;
                             return std::string(enhanced ? "Enhanced_" : "Older_") +
                                    target_name(std::get<1>(info.param));
                         });

}  // namespace
