// The emulator runner itself, on programs of a few hand-assembled bytes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scripted_keys.h"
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
