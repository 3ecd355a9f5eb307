// The Windows console's key records and command line, on records and lines the test makes,
// with glibc's iconv standing in for the console's code page.
#include <string>

#include <gtest/gtest.h>

#include "tests/iconv_code_page.h"
#include "windows/command_line.h"
#include "windows/key_records.h"

namespace {

using win::KeyRecord;
namespace vk = win::vk;
namespace state = win::state;

constexpr int NOTHING = -1;

struct RecordCase {
    const char *name;
    KeyRecord record;
    int pair;  // NOTHING: the record is no keystroke
    unsigned code_page = 437;
};

KeyRecord key(uint16_t virtual_key, char16_t character = 0, uint32_t control_state = 0, uint16_t scan = 0)
{
    return KeyRecord{true, virtual_key, scan, character, control_state};
}

KeyRecord released(KeyRecord record)
{
    record.key_down = false;
    return record;
}

class ConsoleRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(ConsoleRecords, GiveThePcKeystroke)
{
    IconvCodePage code_page(GetParam().code_page);
    vpc::KeyEvent keystroke = {0xAA, 0xAA};
    bool taken = win::keystroke_of(GetParam().record, code_page, &keystroke);
    ASSERT_EQ(taken, GetParam().pair != NOTHING);
    if (taken)
        EXPECT_EQ(keystroke.pair(), (uint16_t)GetParam().pair);
}

const uint32_t CTRL = state::LeftCtrl, ALT = state::LeftAlt, SHIFT = state::Shift, GREY = state::Enhanced;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, ConsoleRecords, testing::Values(
    // Characters as the console types them.
    RecordCase{.name = "Letter", .record = key('A', u'a', 0, 0x1E), .pair = 0x1E61},
    RecordCase{.name = "CtrlCIsTheKey03", .record = key('C', 0x03, CTRL, 0x2E), .pair = 0x2E03},
    RecordCase{.name = "AltLetter", .record = key('X', u'x', ALT, 0x2D), .pair = 0x2D00},
    RecordCase{.name = "AltDigit", .record = key('1', u'1', ALT, 0x02), .pair = 0x7800},
    RecordCase{.name = "AltGrIsItsCharacter", .record = key('Q', u'@', state::RightAlt | CTRL, 0x10), .pair = 0x0340},
    RecordCase{.name = "CtrlWithNoCharacter", .record = key('2', 0, CTRL, 0x03), .pair = NOTHING},
    RecordCase{.name = "EscapeWithNoCharacter", .record = key(vk::Escape, 0, 0, 0x01), .pair = 0x011B},
    RecordCase{.name = "EnterWithNoCharacter", .record = key(vk::Return, 0, 0, 0x1C), .pair = 0x1C0D},
    // NumLock on: the keypad's digits with the keypad's scan codes.
    RecordCase{.name = "NumLockKeypadSeven", .record = key(vk::Numpad0 + 7, u'7', state::NumLock, 0x47), .pair = 0x4737},
    RecordCase{.name = "NumLockKeypadZero", .record = key(vk::Numpad0, u'0', state::NumLock, 0x52), .pair = 0x5230},
    RecordCase{.name = "NumLockKeypadPoint", .record = key(vk::Decimal, u'.', state::NumLock, 0x53), .pair = 0x532E},
    RecordCase{.name = "AltKeypadDigitBuildsACode", .record = key(vk::Numpad0 + 1, u'1', ALT | state::NumLock), .pair = NOTHING},
    RecordCase{.name = "AltCodeComesAsAltIsLetGo", .record = released(key(vk::Menu, u'\u00e9')), .pair = 0x0082},
    // ENHANCED_KEY: the grey keys give E0h, the keypad's 00h.
    RecordCase{.name = "GreyUp", .record = key(vk::Up, 0, GREY, 0x48), .pair = 0x48E0},
    RecordCase{.name = "KeypadUp", .record = key(vk::Up, 0, 0, 0x48), .pair = 0x4800},
    RecordCase{.name = "CtrlGreyUp", .record = key(vk::Up, 0, CTRL | GREY, 0x48), .pair = 0x8DE0},
    RecordCase{.name = "CtrlKeypadUp", .record = key(vk::Up, 0, CTRL, 0x48), .pair = 0x8D00},
    RecordCase{.name = "AltHomeWithoutTheFlagIsGrey", .record = key(vk::Home, 0, ALT, 0x47), .pair = 0x9700},
    RecordCase{.name = "GreyEnter", .record = key(vk::Return, u'\r', GREY, 0x1C), .pair = 0xE00D},
    RecordCase{.name = "MainEnter", .record = key(vk::Return, u'\r', 0, 0x1C), .pair = 0x1C0D},
    RecordCase{.name = "GreySlash", .record = key(vk::Divide, u'/', GREY, 0x35), .pair = 0xE02F},
    // F11 and F12 come with scan codes 57h and 58h: the virtual key decides.
    RecordCase{.name = "F11", .record = key(vk::F1 + 10, 0, 0, 0x57), .pair = 0x8500},
    RecordCase{.name = "ShiftF11", .record = key(vk::F1 + 10, 0, SHIFT, 0x57), .pair = 0x8700},
    RecordCase{.name = "CtrlF11", .record = key(vk::F1 + 10, 0, CTRL, 0x57), .pair = 0x8900},
    RecordCase{.name = "AltF11", .record = key(vk::F1 + 10, 0, ALT, 0x57), .pair = 0x8B00},
    RecordCase{.name = "F12", .record = key(vk::F12, 0, 0, 0x58), .pair = 0x8600},
    RecordCase{.name = "ShiftF12", .record = key(vk::F12, 0, SHIFT, 0x58), .pair = 0x8800},
    RecordCase{.name = "CtrlF12", .record = key(vk::F12, 0, state::RightCtrl, 0x58), .pair = 0x8A00},
    RecordCase{.name = "AltF12", .record = key(vk::F12, 0, state::RightAlt, 0x58), .pair = 0x8C00},
    RecordCase{.name = "ShiftF1", .record = key(vk::F1, 0, SHIFT, 0x3B), .pair = 0x5400},
    // Records that are no keystroke of their own.
    RecordCase{.name = "ShiftAlone", .record = key(vk::Shift, 0, SHIFT, 0x2A), .pair = NOTHING},
    RecordCase{.name = "CtrlAlone", .record = key(vk::Control, 0, CTRL, 0x1D), .pair = NOTHING},
    RecordCase{.name = "AltAlone", .record = key(vk::Menu, 0, ALT, 0x38), .pair = NOTHING},
    RecordCase{.name = "WindowsKey", .record = key(vk::LeftWin, 0, 0, 0x5B), .pair = NOTHING},
    RecordCase{.name = "CapsLock", .record = key(vk::Capital, 0, state::CapsLock, 0x3A), .pair = NOTHING},
    RecordCase{.name = "NumLockKey", .record = key(vk::NumLock, 0, state::NumLock, 0x45), .pair = NOTHING},
    RecordCase{.name = "KeyReleased", .record = released(key('A', u'a', 0, 0x1E)), .pair = NOTHING},
    RecordCase{.name = "CtrlBreakIsAnEvent", .record = key(vk::Cancel, 0, CTRL, 0x46), .pair = NOTHING},
    // The console's code page: a character it lacks is a key that matches nothing.
    RecordCase{.name = "NoKeyCharacterIn437", .record = key(0, u'\u00e9'), .pair = 0x0082},
    RecordCase{.name = "EuroLackingIn437", .record = key(0, u'\u20ac'), .pair = 0x0000},
    RecordCase{.name = "CyrillicLackingIn437", .record = key('L', u'\u0434', 0, 0x26), .pair = 0x0000},
    RecordCase{.name = "CyrillicIn866", .record = key('L', u'\u0434', 0, 0x26), .pair = 0x00A4, .code_page = 866},
    RecordCase{.name = "AccentLackingIn866", .record = key(0, u'\u00e9'), .pair = 0x0000, .code_page = 866}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(WindowsCommandLine, SkipsTheProgramsNameByWindowsRule)
{
    EXPECT_EQ(win::arguments_of(u"MOLVEX 10 20 yn"), u" 10 20 yn");
    EXPECT_EQ(win::arguments_of(u"\"C:\\Program Files\\MOLVEX.EXE\" 5 0 \"y n\""), u" 5 0 \"y n\"");
    EXPECT_EQ(win::arguments_of(u"\"MOLVEX\"1 2"), u"1 2");
    EXPECT_EQ(win::arguments_of(u"MOLVEX\t1"), u"\t1");
    EXPECT_EQ(win::arguments_of(u"MOLVEX"), u"");
    EXPECT_EQ(win::arguments_of(u"\"open"), u"");
}

TEST(WindowsCommandLine, GivesTheBytesOfTheConsolesCodePage)
{
    std::string tail, error;
    IconvCodePage cp437(437), cp866(866);
    ASSERT_TRUE(win::command_tail(u" 1 1 \u00e9a", cp437, &tail, &error)) << error;
    EXPECT_EQ(tail, " 1 1 \x82" "a");
    ASSERT_TRUE(win::command_tail(u" 1 1 \u0434a", cp866, &tail, &error)) << error;
    EXPECT_EQ(tail, " 1 1 \xa4" "a") << "a list written for code page 866 matches on a console in 866";
    EXPECT_FALSE(win::command_tail(u" 1 1 \u0434", cp437, &tail, &error));
    EXPECT_EQ(error, "the command line holds U+0434, which code page 437 lacks");
    EXPECT_TRUE(win::command_tail(u" " + std::u16string(125, u'x'), cp437, &tail, &error));
    EXPECT_FALSE(win::command_tail(u" " + std::u16string(126, u'x'), cp437, &tail, &error));
    EXPECT_EQ(error, "the command line is 127 characters long; it holds at most 126");
}

}  // namespace
