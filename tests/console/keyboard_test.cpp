#include <string>

#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "tests/support/machine.h"

namespace {

using vpc::KeyboardBios;
using vpc::KeyEvent;
using vpc::ScriptedClock;

struct KeyCase {
    const char *name;
    KeyEvent key;
    KeyCode code;
};

// clang-format off
const KeyCase KEYS[] = {
    KeyCase{.name = "LetterA", .key = vpc::typed('a'), .code = 0x0061},
    KeyCase{.name = "Enter", .key = vpc::typed('\r'), .code = 0x000D},
    KeyCase{.name = "Escape", .key = vpc::typed('\x1b'), .code = 0x001B},
    KeyCase{.name = "CtrlC", .key = vpc::typed('\x03'), .code = 0x0003},
    KeyCase{.name = "F1", .key = vpc::extended(vpc::SCAN_F1), .code = 0x803B},
    KeyCase{.name = "KeypadUp", .key = vpc::extended(vpc::SCAN_UP), .code = 0x8048},
    KeyCase{.name = "CursorUp", .key = vpc::cursor_key(vpc::SCAN_UP), .code = 0x8048},
    KeyCase{.name = "CursorDelete", .key = vpc::cursor_key(vpc::SCAN_DELETE), .code = 0x8053},
    KeyCase{.name = "KeypadE0", .key = KeyEvent{0x00, 0xE0}, .code = 0x00E0},  // Alt+224 typed on the keypad
    KeyCase{.name = "AltX", .key = vpc::extended(0x2D), .code = 0x802D},
};
// clang-format on

class KeyCodes : public testing::TestWithParam<std::tuple<KeyCase, KeyboardBios>> {};

TEST_P(KeyCodes, AreTheSameOnBothKindsOfBios)
{
    auto [c, bios] = GetParam();
    Machine machine({}, bios);
    machine.keys.add(c.key);
    EXPECT_NE(key_waiting(), 0);
    EXPECT_EQ(wait_key(), c.code);
    EXPECT_EQ(machine.keys.left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodes,
                         testing::Combine(testing::ValuesIn(KEYS),
                                          testing::Values(KeyboardBios::Enhanced, KeyboardBios::Older)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == KeyboardBios::Enhanced ? "Enhanced" : "Older");
                         });

TEST(KeyCodes, F11IsReportedByTheEnhancedBios)
{
    Machine machine({}, KeyboardBios::Enhanced);
    machine.keys.add(vpc::extended(vpc::SCAN_F11));
    EXPECT_EQ(wait_key(), 0x8085);
}

TEST(KeyCodes, F11IsLostOnAnOlderBiosAndTheNextKeyComes)
{
    Machine machine({}, KeyboardBios::Older);
    machine.keys.add(vpc::extended(vpc::SCAN_F11));
    machine.keys.add(vpc::typed('y'));
    EXPECT_EQ(wait_key(), 0x0079);
}

TEST(KeyWaiting, LeavesTheKeyQueued)
{
    Machine machine;
    EXPECT_EQ(key_waiting(), 0);
    EXPECT_EQ(poll_key(), 0);
    machine.keys.add(vpc::typed('q'));
    EXPECT_NE(key_waiting(), 0);
    EXPECT_NE(key_waiting(), 0);
    EXPECT_EQ(poll_key(), 0x0071);
    EXPECT_EQ(poll_key(), 0);
}

// An idle enhanced BIOS answers the probe by setting ZF and leaving AX alone, just as an
// older BIOS leaves AX alone; and service 01h throws away keys it cannot report.
TEST(KeyboardProbe, AnIdleEnhancedBiosLeavesAlUntouched)
{
    Machine machine({}, KeyboardBios::Enhanced);
    vpc::Regs probe = {};
    probe.ax = 0x11FE;
    machine.pc.intcall(vpc::INT_KEYBOARD, probe);
    EXPECT_EQ(probe.al(), 0xFE);
    EXPECT_EQ(probe.zf, 1);

    machine.keys.add(vpc::extended(vpc::SCAN_F11));
    vpc::Regs check = {};
    check.set_ah(0x01);
    machine.pc.intcall(vpc::INT_KEYBOARD, check);
    EXPECT_EQ(check.zf, 1);
    EXPECT_EQ(machine.keys.left(), 0u) << "service 01h drops F11";
}

// F11 arriving at any moment of the polling, between the probe and the peek included, is
// read and not lost to the standard services.
class F11Arrival : public testing::TestWithParam<int> {};

TEST_P(F11Arrival, IsNeverLost)
{
    Machine machine({}, KeyboardBios::Enhanced);
    machine.keys.add(vpc::extended(vpc::SCAN_F11), (uint32_t)GetParam());
    machine.keys.add(vpc::typed('n'), 50);
    EXPECT_EQ(wait_key(), 0x8085);
}

INSTANTIATE_TEST_SUITE_P(KeyboardCallsBeforeF11, F11Arrival, testing::Range(0, 8),
                         [](const auto &info) { return "After" + std::to_string(info.param) + "Calls"; });

TEST(SecondsSinceMidnight, Counts32Bits)
{
    Machine machine;
    machine.clock = ScriptedClock(ScriptedClock::at(18, 12, 16) + 99);
    EXPECT_EQ(seconds_since_midnight(), 65536u);
    machine.clock = ScriptedClock(ScriptedClock::at(23, 59, 59));
    EXPECT_EQ(seconds_since_midnight(), 86399u);
}

struct WaitCase {
    const char *name;
    uint32_t start;
    uint16_t seconds;
    uint32_t end;  // the clock reading that ends the wait
    uint32_t step = 37;
};

class TimedWait : public testing::TestWithParam<WaitCase> {};

TEST_P(TimedWait, EndsWhenTheTimeIsUp)
{
    const WaitCase &c = GetParam();
    Machine machine;
    machine.clock = ScriptedClock(c.start, c.step);
    EXPECT_EQ(wait_key_seconds(c.seconds), 0);
    uint32_t end = machine.clock.last_reading();
    EXPECT_GE(end, c.end);
    EXPECT_LT(end, c.end + c.step);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starts, TimedWait, testing::Values(
    WaitCase{.name = "Afternoon", .start = ScriptedClock::at(18, 12, 10), .seconds = 20, .end = ScriptedClock::at(18, 12, 30)},
    WaitCase{.name = "AcrossSixteenBits", .start = ScriptedClock::at(18, 12, 0), .seconds = 20, .end = ScriptedClock::at(18, 12, 20)},
    WaitCase{.name = "AcrossMidnight", .start = ScriptedClock::at(23, 59, 50), .seconds = 20, .end = ScriptedClock::at(0, 0, 10)},
    WaitCase{.name = "EndingAtMidnight", .start = ScriptedClock::at(23, 59, 40), .seconds = 20, .end = ScriptedClock::at(0, 0, 0)},
    WaitCase{.name = "LongAcrossMidnight", .start = ScriptedClock::at(20, 0, 0), .seconds = 50000, .end = ScriptedClock::at(9, 53, 20), .step = 1000},
    WaitCase{.name = "ReadingsAlmostAMinuteApart", .start = ScriptedClock::at(18, 12, 10), .seconds = 120, .end = ScriptedClock::at(18, 14, 10), .step = 5900},
    WaitCase{.name = "LongBeforeMidnight", .start = ScriptedClock::at(1, 0, 0), .seconds = 50000, .end = ScriptedClock::at(14, 53, 20), .step = 1000}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(TimedWait, ReturnsAKeyAlreadyWaitingAtOnce)
{
    Machine machine;
    machine.clock = ScriptedClock(ScriptedClock::at(12, 0, 0), 100);
    machine.keys.add(vpc::typed('k'));
    EXPECT_EQ(wait_key_seconds(20), 0x006B);
    EXPECT_LE(machine.clock.readings(), 1u);
    EXPECT_EQ(machine.keys.left(), 0u);
}

TEST(TimedWait, ReturnsAKeyPressedDuringTheWait)
{
    Machine machine;
    machine.clock = ScriptedClock(ScriptedClock::at(12, 0, 0), 100);
    machine.keys.add(vpc::typed('k'), 20);  // about five seconds in
    EXPECT_EQ(wait_key_seconds(20), 0x006B);
    EXPECT_LT(machine.clock.last_reading(), ScriptedClock::at(12, 0, 20));
}

}  // namespace
