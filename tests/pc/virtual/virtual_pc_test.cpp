// The virtual PC keeps the PC's byte order whatever the host's: a register's high and low
// bytes are AH and AL of AX on any host, and a word in memory is stored low byte first, as
// the programs and the emulator that runs MOLVEX.COM read it.
#include <gtest/gtest.h>

#include "tests/support/display_text.h"
#include "tests/support/machine.h"

namespace {

// Each service answers in byte halves of its registers; the whole words are checked.
TEST(ByteOrder, ServicesAnswerInTheRegistersHalves)
{
    Machine machine(vpc::DisplayConfig::ega_vga(25, 40), vpc::KeyboardBios::Enhanced,
                    vpc::ScriptedClock(vpc::ScriptedClock::at(13, 5, 42) + 17));
    vpc::Regs mode = {};
    mode.ax = 0x0F00;
    machine.pc.intcall(vpc::INT_VIDEO, mode);
    EXPECT_EQ(mode.ax, 0x2801) << "AH 40 columns, AL mode 1";

    vpc::Regs time = {};
    time.ax = 0x2C00;
    machine.pc.intcall(vpc::INT_DOS, time);
    EXPECT_EQ(time.cx, 0x0D05) << "CH hour, CL minute";
    EXPECT_EQ(time.dx, 0x2A11) << "DH second, DL hundredths";

    vpc::Regs place = {};
    place.ax = 0x0200;
    place.dx = 0x0C22;
    machine.pc.intcall(vpc::INT_VIDEO, place);
    EXPECT_EQ(machine.pc.display().cursor_row(), 0x0C) << "DH row";
    EXPECT_EQ(machine.pc.display().cursor_col(), 0x22) << "DL column";
    EXPECT_EQ(machine.pc.halt(), vpc::Halt::Running) << machine.pc.fault();
}

// A text cell is its character, then its attribute, at the next address.
TEST(ByteOrder, AScreenCellIsTheCharacterThenTheAttribute)
{
    Machine machine;
    machine.pc.far_write16(0xB800, 2 * 81, 0x1F41);
    const uint8_t *memory = machine.pc.memory().data();
    uint32_t cell = vpc::Memory::linear(0xB800, 2 * 81);
    EXPECT_EQ(memory[cell], 'A');
    EXPECT_EQ(memory[cell + 1], 0x1F);
    EXPECT_EQ(machine.pc.display().cell(1, 1), 0x1F41);
    EXPECT_EQ(row_text(machine.pc.display(), 1).substr(0, 2), " A");
}

}  // namespace
