// The virtual PC as a program finds it at start: its memory zeroed, whichever PC of the
// process it is, and its screen blank.
#include <stdint.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/machine.h"

namespace {

using vpc::DisplayConfig;
using vpc::Memory;

// The bytes outside the BIOS data area, the prefix and the screen, which no start writes.
bool untouched(uint32_t at, const vpc::VirtualPc &pc, uint32_t screen_bytes)
{
    uint32_t prefix = Memory::linear(pc.prefix_segment(), 0), screen = Memory::linear(pc.display().segment(), 0);
    bool bios_data = at >= 0x400 && at < 0x500;
    return !bios_data && !(at >= prefix && at < prefix + 0x100) && !(at >= screen && at < screen + screen_bytes);
}

uint32_t nonzero_untouched_bytes(Machine &machine)
{
    const uint8_t *bytes = machine.pc.memory().data();
    uint32_t screen_bytes = machine.pc.display().screen_bytes(), found = 0;
    for (uint32_t at = 0; at < Memory::SIZE; ++at)
        found += bytes[at] != 0 && untouched(at, machine.pc, screen_bytes);
    return found;
}

// Whichever PC takes the memory the program holds for its first one, the others (alive
// with it, or made after it) start from zeros too, and none sees another's bytes.
TEST(VirtualMemory, EveryPcStartsZeroedAndAlone)
{
    for (int round = 0; round < 2; ++round) {
        Machine first;
        memset(first.pc.memory().data(), 0x5A, Memory::SIZE);
        Machine second;
        EXPECT_EQ(nonzero_untouched_bytes(second), 0u) << "round " << round;
        memset(second.pc.memory().data(), 0xA5, Memory::SIZE);
        EXPECT_EQ(first.pc.memory().data()[0x9000], 0x5A) << "round " << round;
    }
    Machine after;
    EXPECT_EQ(nonzero_untouched_bytes(after), 0u);
}

struct StartScreenCase {
    const char *name;
    DisplayConfig display;
};

class StartScreen : public testing::TestWithParam<StartScreenCase> {};

// Every cell blank in attribute 07h, and nothing written past the last.
TEST_P(StartScreen, IsBlankToTheLastCell)
{
    Machine machine(GetParam().display);
    const vpc::Display &display = machine.pc.display();
    for (unsigned row = 0; row < display.config().rows; ++row)
        for (unsigned col = 0; col < display.config().columns; ++col)
            ASSERT_EQ(display.cell(row, col), vpc::Display::BLANK) << row << "," << col;
    uint32_t end = Memory::linear(display.segment(), 0) + display.screen_bytes();
    EXPECT_EQ(machine.pc.memory().data()[end], 0);
    EXPECT_EQ(nonzero_untouched_bytes(machine), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, StartScreen, testing::Values(
    StartScreenCase{"Vga80x25", DisplayConfig::ega_vga()},
    StartScreenCase{"Vga40x25", DisplayConfig::ega_vga(25, 40)},
    StartScreenCase{"Monochrome", DisplayConfig::monochrome()},
    StartScreenCase{"Widest255x64", DisplayConfig::ega_vga(64, 255)},
    StartScreenCase{"Tallest80x255", DisplayConfig::ega_vga(255, 80)}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
