// Hostile command tails and odd screens: MOLVEX.COM in the emulator and the core on the
// host end the same way, within the instruction budget, with a documented exit code, and
// without writing outside the screen's memory.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/machine.h"

namespace {

using vpc::DisplayConfig;
using vpc::Halt;

// One hostile start: what the tail area holds and the display the program finds.
struct Hostile {
    // Becomes the test's name, so it must be unique and hold only letters and digits.
    std::string name;
    std::string area;  // the raw 127 bytes of the tail area, or a tail the loader ends with CR
    // True passes the area through set_tail_area, false through set_command_tail.
    bool raw;
    DisplayConfig display;
};

// What is compared between the targets, copied out because each Machine is gone before the
// comparison.
struct Outcome {
    Halt halt;
    int exit_code, row, col, shape;
    std::vector<uint16_t> screen;
};

DisplayConfig at(DisplayConfig d, uint8_t row, uint8_t col)
{
    d.cursor_row = row;
    d.cursor_col = col;
    // An arbitrary marker that both targets must leave in place at exit.
    d.cursor_shape = 0x0B0C;
    return d;
}

std::vector<Hostile> cases()
{
    std::vector<Hostile> list;
    for (int k = 0; k < 3; ++k) {  // every byte value, 127 at a time, with no CR at the end
        std::string area;
        // The blocks start at 0, 127 and 254; the last wraps after two bytes and goes on from 0.
        // Appending char by char keeps the zero bytes, which would end a C string.
        for (int i = 0; i < 127; ++i)
            area += (char)((k * 127 + i) % 256);
        list.push_back({"AllBytes" + std::to_string(k), area, true, at(DisplayConfig::ega_vga(), 24, 0)});
    }
    list.push_back({"NoCrAnywhere", std::string(127, 'A'), true, at(DisplayConfig::ega_vga(), 3, 0)});
    // 4 + 123 characters fill the area's 127 bytes exactly, so the list runs up to its last byte.
    list.push_back({"ThreeWordsNoCr", "1 2 " + std::string(123, 'q'), true, at(DisplayConfig::ega_vga(), 3, 0)});
    const DisplayConfig plain = at(DisplayConfig::ega_vga(), 2, 0);
    // No expected result is listed, as the host core's outcome is the measure. In
    // NumbersPast32Bits the values are 2^32 + 10 and 2^32 + 20, so the low 32 bits alone would
    // read as 10 and 20.
    const struct {
        const char *name, *tail;
    } tails[] = {
        {"UnclosedListQuote", "10 20 'abc"},
        {"LoneDoubleQuote", "\""},
        {"LoneApostrophe", "'"},
        {"UnclosedQuoteSwallowsWords", "1 '2 3"},
        {"ThreeEmptyQuotedWords", "'' '' ''"},
        {"HexPrefixWithoutDigits", "0x 0x yn"},
        {"HexPrefixAndSignWithoutDigits", "0x- 0x+ q"},
        {"NumbersPast32Bits", "4294967306 4294967316 q"},
        {"TwentyDigitNumbers", "99999999999999999999 -99999999999999999999 q"},
        {"Extreme32BitNumbers", "-0x80000000 0x7fffffff q"},
        {"QuoteRightAfterAQuotedWord", "1 2 \"a'b\"c d"},
    };
    for (const auto &t : tails)
        list.push_back({t.name, t.tail, false, plain});
    // The next two start with the cursor off the screen, and the usage text still has to stay
    // within screen memory.
    list.push_back({"UsageFromBelowTheScreen", "", false, at(DisplayConfig::ega_vga(), 30, 100)});
    list.push_back({"UsageFromFarRight", "x", false, at(DisplayConfig::ega_vga(), 5, 200)});
    list.push_back({"UsageOnFortyColumns", "", false, at(DisplayConfig::cga(40), 24, 39)});
    list.push_back({"UsageOnFiftyRows", "", false, at(DisplayConfig::ega_vga(50), 49, 79)});
    list.push_back({"UsageOnOneCell", "", false, at(DisplayConfig::ega_vga(1, 1), 0, 0)});
    list.push_back({"PromptOnFiftyRows", "49 79 q", false, at(DisplayConfig::ega_vga(50), 0, 0)});
    return list;
}

// Every key a program could wait for, in order of character.
void add_every_key(vpc::ScriptedKeys &keys)
{
    // Starts at 1 because a zero character marks an extended key. With the other 255 all queued, a
    // prompt finds a key from its list instead of running out of input.
    for (int c = 1; c < 256; ++c)
        keys.add(vpc::KeyEvent{vpc::scan_code_of((char)c), (uint8_t)c});
}

Outcome outcome(vpc::VirtualPc &pc, Halt halt)
{
    const vpc::Display &d = pc.display();
    Outcome o{halt, pc.exit_code(), d.cursor_row(), d.cursor_col(), d.cursor_shape(), {}};
    // Cells are taken whole, so a difference in attribute counts as well as one in character.
    for (unsigned r = 0; r < d.config().rows; ++r)
        for (unsigned c = 0; c < d.config().columns; ++c)
            o.screen.push_back(d.cell(r, c));
    return o;
}

class HostileInput : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, EndsTheSameOnBothTargetsWithinBounds)
{
    const Hostile &h = GetParam();
    Outcome results[2];
    for (Target target : {Target::HostCore, Target::MolvexCom}) {
        // A fresh machine for each target, so nothing carries over. The clock starts ten seconds
        // before midnight and moves half a second a reading, so a wait of 20 readings reaches the
        // day's end.
        Machine m(h.display, vpc::KeyboardBios::Enhanced, vpc::ScriptedClock(vpc::ScriptedClock::at(23, 59, 50), 50));
        vpc::VirtualPc &pc = m.pc;
        add_every_key(m.keys);
        if (h.raw)
            pc.set_tail_area(h.area);
        else
            pc.set_command_tail(h.area);
        // Taken after the tail is stored, or the tail itself would look like a stray write.
        std::vector<uint8_t> before(pc.memory().data(), pc.memory().data() + vpc::Memory::SIZE);
        uint32_t prefix = vpc::Memory::linear(pc.prefix_segment(), 0);
        bool host = target == Target::HostCore;
        // The host core may change only the 127 tail bytes at 81h to FFh, not the length byte at
        // 80h. The COM program owns its full 64 KB segment.
        uint32_t own_start = host ? prefix + 0x81 : prefix;  // the tail, or the whole segment
        uint32_t own_end = host ? prefix + 0x100 : prefix + 0x10000;

        vpc::ComOptions options;
        // The COM run gets its options from here, because the check below needs the same fill
        // value.
        Halt halt = host ? m.run(target) : m.run_com(options);
        ASSERT_NE(halt, Halt::Fault) << m.fault;
        // The loader fills memory after the snapshot, so the snapshot is corrected to what the
        // program found.
        if (!host) {
            // Conventional memory outside the program's segment holds the loader's fill.
            for (uint32_t i = 0x500; i < 0xA0000; ++i)
                if (i < own_start || i >= own_end)
                    before[i] = options.fill;
        }
        uint32_t screen = vpc::Memory::linear(pc.display().segment(), 0);
        const uint8_t *after = pc.memory().data();
        for (uint32_t i = 0; i < vpc::Memory::SIZE; ++i) {
            bool may_change =
                (i >= screen && i < screen + pc.display().screen_bytes()) || (i >= own_start && i < own_end);
            // ASSERT stops at the first stray byte, where EXPECT could report a great many.
            ASSERT_TRUE(may_change || after[i] == before[i]) << target_name(target) << " wrote at " << std::hex << i;
        }
        results[host ? 0 : 1] = outcome(pc, halt);
    }
    const Outcome &host = results[0], &com = results[1];
    EXPECT_EQ(host.halt, Halt::Exited);
    EXPECT_EQ(com.halt, host.halt);
    EXPECT_EQ(com.exit_code, host.exit_code);
    EXPECT_EQ(com.row, host.row);
    EXPECT_EQ(com.col, host.col);
    EXPECT_EQ(com.shape, 0x0B0C);
    EXPECT_EQ(host.shape, 0x0B0C);
    EXPECT_EQ(com.screen, host.screen);
    // 255 means usage. A list position stays within 126 because the whole tail area has only 127
    // bytes, so the two cannot be confused.
    EXPECT_TRUE(host.exit_code == 255 || host.exit_code <= 126) << host.exit_code;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tails, HostileInput, testing::ValuesIn(cases()),
                         [](const auto &info) { return info.param.name; });
// clang-format on

}  // namespace
