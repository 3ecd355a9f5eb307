// The emulator runner itself, on programs of a few hand-assembled bytes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scripted_clock.h"
#include "tests/support/scripted_keys.h"
#include "pc/virtual/virtual_pc.h"
#include "tests/com_runner/com_runner.h"

namespace {

using vpc::Halt;

struct Loaded {
    vpc::ScriptedKeys keys;
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc{{}, keys, clock};
    vpc::ComRun result;

    explicit Loaded(const std::vector<uint8_t> &image, uint64_t budget = 100000)
    {
        vpc::ComOptions options;
        options.instruction_budget = budget;
        result = vpc::run_com(pc, image, options);
    }
};

TEST(ComRunner, EndsAtMsDosTerminateWithItsCode)
{
    Loaded run({0xB4, 0x4C, 0xB0, 0x07, 0xCD, 0x21});  // mov ah,4Ch; mov al,7; int 21h
    EXPECT_EQ(run.result.halt, Halt::Exited) << run.result.fault;
    EXPECT_EQ(run.pc.exit_code(), 7);
}

TEST(ComRunner, StartsWithTheSegmentRegistersOnThePrefix)
{
    // mov al,[81h] (the tail's first byte, through DS); mov ah,4Ch; int 21h
    Loaded run({0xA0, 0x81, 0x00, 0xB4, 0x4C, 0xCD, 0x21});
    EXPECT_EQ(run.pc.exit_code(), '\r') << "an empty tail holds only its CR";
}

TEST(ComRunner, LeavesMemoryPastTheImageUncleared)
{
    Loaded run({0xA0, 0x00, 0x20, 0xB4, 0x4C, 0xCD, 0x21});  // mov al,[2000h]; exit with it
    EXPECT_EQ(run.pc.exit_code(), vpc::ComOptions{}.fill);
}

TEST(ComRunner, NamesAnInterruptTheVirtualPcLacks)
{
    Loaded run({0xCD, 0x33});  // int 33h: the mouse driver
    EXPECT_EQ(run.result.halt, Halt::Fault);
    EXPECT_NE(run.result.fault.find("interrupt 33h is not provided"), std::string::npos) << run.result.fault;
}

TEST(ComRunner, NamesAFunctionTheVirtualBiosDoesNotModel)
{
    Loaded run({0xB4, 0x05, 0xCD, 0x16});  // mov ah,5; int 16h: store a keystroke
    EXPECT_EQ(run.result.halt, Halt::Fault);
    EXPECT_NE(run.result.fault.find("int 16h function 05h is not provided"), std::string::npos) << run.result.fault;
}

TEST(ComRunner, LeavesTheRegistersOfAFunctionTheAdapterLacks)
{
    // A CGA has no function 12h: BL comes back as it went in. mov bl,10h; mov ah,12h;
    // int 10h; mov al,bl; mov ah,4Ch; int 21h.
    vpc::ScriptedKeys keys;
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc(vpc::DisplayConfig::cga(), keys, clock);
    vpc::ComRun run = vpc::run_com(pc, {0xB3, 0x10, 0xB4, 0x12, 0xCD, 0x10, 0x88, 0xD8, 0xB4, 0x4C, 0xCD, 0x21});
    EXPECT_EQ(run.halt, Halt::Exited) << run.fault;
    EXPECT_EQ(pc.exit_code(), 0x10);
}

TEST(ComRunner, StopsAHungProgramAtItsBudget)
{
    Loaded run({0xEB, 0xFE});  // jmp $
    EXPECT_EQ(run.result.halt, Halt::Fault);
    EXPECT_NE(run.result.fault.find("instruction budget"), std::string::npos) << run.result.fault;
}

TEST(ComRunner, StopsAProgramThatRunsOutOfItsImage)
{
    Loaded run({0x90, 0x90});  // two NOPs, then whatever memory holds
    EXPECT_EQ(run.result.halt, Halt::Fault);
    EXPECT_NE(run.result.fault.find("outside the program image"), std::string::npos) << run.result.fault;
}

TEST(ComRunner, RefusesAnImageThatCannotLoad)
{
    Loaded empty({});
    EXPECT_EQ(empty.result.halt, Halt::Fault);
    Loaded huge(std::vector<uint8_t>(0xFF00, 0x90));
    EXPECT_EQ(huge.result.halt, Halt::Fault);
}

}  // namespace

namespace {

// MOLVEX.COM on each CPU: an older one gets one line and errorlevel 255, having run no
// instruction it lacks; a 386, in real or in virtual-8086 mode, runs the prompt.
struct CpuCase {
    const char *name;
    vpc::Cpu cpu;
    bool runs;
};

class OnTheCpu : public testing::TestWithParam<CpuCase> {};

TEST_P(OnTheCpu, RunsOnA386OrSaysItNeedsOne)
{
    const CpuCase &c = GetParam();
    vpc::ScriptedKeys keys;
    keys.add(vpc::typed('n'));
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc({}, keys, clock);
    pc.set_command_tail("3 4 yn");
    vpc::ComOptions options;
    options.cpu = c.cpu;
    vpc::ComRun run = vpc::run_com(pc, vpc::read_com_file(MOLVEX_COM_PATH), options);
    ASSERT_EQ(run.halt, Halt::Exited) << run.fault;
    if (c.runs) {
        const uint16_t IF_IOPL_NT = 0x7200;  // what the check's flags test loads
        EXPECT_EQ(run.flags_at_first_int & IF_IOPL_NT, run.entry_flags & IF_IOPL_NT)
            << "the check leaves interrupts enabled and the flags as it found them";
        EXPECT_EQ(pc.exit_code(), 2);
        EXPECT_EQ(pc.standard_output(), "");
        EXPECT_EQ(pc.display().cursor_row(), 3);
    } else {
        EXPECT_EQ(pc.exit_code(), 255);
        EXPECT_EQ(pc.standard_output(), "Needs a 386 or later.\r\n");
        EXPECT_EQ(keys.left(), 1u) << "no key was read";
        EXPECT_EQ(pc.display().shape_sets(), 0u) << "the screen was not touched";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cpus, OnTheCpu, testing::Values(
    CpuCase{.name = "I8086", .cpu = vpc::Cpu::I8086, .runs = false},
    CpuCase{.name = "I286", .cpu = vpc::Cpu::I286, .runs = false},
    CpuCase{.name = "I386", .cpu = vpc::Cpu::I386, .runs = true},
    CpuCase{.name = "I386Virtual8086", .cpu = vpc::Cpu::I386Virtual8086, .runs = true}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// The model itself: the core run as it is on an 8086 is stopped at its first 386 instruction.
TEST(CpuModel, StopsAnInstructionThe8086Lacks)
{
    Loaded run({0x66, 0x31, 0xC0, 0xB4, 0x4C, 0xCD, 0x21});  // xor eax,eax; exit
    EXPECT_EQ(run.result.halt, Halt::Exited) << "a 386 has it";
    vpc::ScriptedKeys keys;
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc({}, keys, clock);
    vpc::ComOptions options;
    options.cpu = vpc::Cpu::I8086;
    vpc::ComRun on_8086 = vpc::run_com(pc, {0x66, 0x31, 0xC0, 0xB4, 0x4C, 0xCD, 0x21}, options);
    EXPECT_EQ(on_8086.halt, Halt::Fault);
    EXPECT_NE(on_8086.fault.find("the 8086 has no instruction 66"), std::string::npos) << on_8086.fault;
}

}  // namespace
