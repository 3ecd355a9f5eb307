#include <gtest/gtest.h>

#include "pc/virtual/key_translation.h"

namespace {

using vpc::KeyPress;
using vpc::PcKey;

constexpr int NOTHING = -1;

struct Translation {
    const char *name;
    KeyPress press;
    int pair;  // NOTHING: the BIOS buffers nothing
};

class KeyTranslation : public testing::TestWithParam<Translation> {};

TEST_P(KeyTranslation, GivesTheEnhancedBiosPair)
{
    vpc::KeyEvent key = {0xAA, 0xAA};
    bool buffered = vpc::bios_keystroke(GetParam().press, &key);
    EXPECT_EQ(buffered, GetParam().pair != NOTHING);
    if (buffered)
        EXPECT_EQ(key.pair(), (uint16_t)GetParam().pair);
}

constexpr uint8_t SHIFT = vpc::HELD_SHIFT, CTRL = vpc::HELD_CTRL, ALT = vpc::HELD_ALT;

// Figures from the IBM PC AT keyboard BIOS's tables for the enhanced keyboard.
// clang-format off
INSTANTIATE_TEST_SUITE_P(IbmBios, KeyTranslation, testing::Values(
    Translation{.name = "LetterAsTyped", .press = vpc::character_press('a'), .pair = 0x1E61},
    Translation{.name = "ShiftedLetterAsTyped", .press = vpc::character_press('A', SHIFT), .pair = 0x1E41},
    Translation{.name = "CtrlCIsTheCharacter03", .press = vpc::character_press(0x03, CTRL), .pair = 0x2E03},
    Translation{.name = "CtrlAtIsNul", .press = vpc::character_press(0x00, CTRL), .pair = 0x0300},
    Translation{.name = "AltLetter", .press = vpc::character_press('x', ALT), .pair = 0x2D00},
    Translation{.name = "AltDigitRow", .press = vpc::character_press('1', ALT), .pair = 0x7800},
    Translation{.name = "AltEquals", .press = vpc::character_press('=', ALT), .pair = 0x8300},
    Translation{.name = "CodePageCharacter", .press = vpc::character_press(0x82), .pair = 0x0082},
    Translation{.name = "AltWithNoKeyForTheCharacter", .press = vpc::character_press(0x82, ALT), .pair = NOTHING},
    Translation{.name = "Unmatched", .press = vpc::key_press(PcKey::Unmatched), .pair = 0x0000},
    Translation{.name = "EscapeAltEscape", .press = vpc::key_press(PcKey::Escape, ALT), .pair = 0x0100},
    Translation{.name = "CtrlBackspace", .press = vpc::key_press(PcKey::Backspace, CTRL), .pair = 0x0E7F},
    Translation{.name = "ShiftTab", .press = vpc::key_press(PcKey::Tab, SHIFT), .pair = 0x0F00},
    Translation{.name = "CtrlEnter", .press = vpc::key_press(PcKey::Enter, CTRL), .pair = 0x1C0A},
    Translation{.name = "F1", .press = vpc::key_press(PcKey::F1), .pair = 0x3B00},
    Translation{.name = "ShiftF1", .press = vpc::key_press(PcKey::F1, SHIFT), .pair = 0x5400},
    Translation{.name = "CtrlF10", .press = vpc::key_press(PcKey::F10, CTRL), .pair = 0x6700},
    Translation{.name = "AltF10", .press = vpc::key_press(PcKey::F10, ALT), .pair = 0x7100},
    Translation{.name = "F11", .press = vpc::key_press(PcKey::F11), .pair = 0x8500},
    Translation{.name = "ShiftF12", .press = vpc::key_press(PcKey::F12, SHIFT), .pair = 0x8800},
    Translation{.name = "AltCtrlF12IsAlt", .press = vpc::key_press(PcKey::F12, ALT | CTRL), .pair = 0x8C00},
    Translation{.name = "GreyUp", .press = vpc::key_press(PcKey::Up), .pair = 0x48E0},
    Translation{.name = "CtrlGreyUp", .press = vpc::key_press(PcKey::Up, CTRL), .pair = 0x8DE0},
    Translation{.name = "AltGreyHome", .press = vpc::key_press(PcKey::Home, ALT), .pair = 0x9700},
    Translation{.name = "KeypadUp", .press = KeyPress{.key = PcKey::Up, .keypad = true}, .pair = 0x4800},
    Translation{.name = "CtrlKeypadPageUp", .press = KeyPress{.key = PcKey::PageUp, .modifiers = CTRL, .keypad = true}, .pair = 0x8400},
    Translation{.name = "AltKeypadHomeBuildsACode", .press = KeyPress{.key = PcKey::Home, .modifiers = ALT, .keypad = true}, .pair = NOTHING},
    Translation{.name = "KeypadSevenWithNumLock", .press = KeyPress{.character = '7', .keypad = true}, .pair = 0x4737},
    Translation{.name = "KeypadPointWithNumLock", .press = KeyPress{.character = '.', .keypad = true}, .pair = 0x532E},
    Translation{.name = "KeypadEnter", .press = vpc::key_press(PcKey::KeypadEnter), .pair = 0xE00D},
    Translation{.name = "KeypadSlash", .press = vpc::key_press(PcKey::KeypadSlash), .pair = 0xE02F},
    Translation{.name = "CtrlKeypadStar", .press = vpc::key_press(PcKey::KeypadStar, CTRL), .pair = 0x9600}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
