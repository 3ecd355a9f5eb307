// The Windows console's key records, on records the test makes, over code page 437.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_keys.h"
#include "characters/run_code_page.h"
#include "tests/support/iconv_code_page.h"
#include "tests/windows/key_records_test.h"
#include "windows/key_records.h"

namespace {

using namespace key_records_test;

TEST_P(ConsoleRecords, GiveThePcKeystroke)
{
    auto base = base_of(GetParam().code_page);
    chars::RunCodePage code_page(*base, GetParam().command_line);
    chars::CharacterKeys characters(code_page, "", false);
    chars::Utf16Joiner joiner;
    vpc::KeyEvent keystroke = {0xAA, 0xAA};
    bool taken = win::keystroke_of(GetParam().record, characters, joiner, nullptr, &keystroke);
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
    RecordCase{.name = "AltCodeComesAsAltIsLetGo", .record = released(key(vk::Menu, u'\u00e9')), .pair = 0x0082, .command_line = U" 1 1 \u00e9"},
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
    // The run's code page: a listed character is its byte, from the console's code page
    // where it has one; any other character matches nothing, whatever its byte.
    RecordCase{.name = "ListedAccentIn437", .record = key(0, u'\u00e9'), .pair = 0x0082, .command_line = U" 1 1 \u00e9"},
    RecordCase{.name = "AccentNotListed", .record = key(0, u'\u00e9'), .pair = 0x0000},
    RecordCase{.name = "ListedEuroBeyond437", .record = key(0, u'\u20ac'), .pair = 0x008F, .command_line = U" 1 1 \u20ac"},
    // Of a surrogate pair, the first record waits for the second.
    RecordCase{.name = "FirstHalfOfAnEmoji", .record = key(0, u'\xd83d'), .pair = NOTHING, .command_line = U" 1 1 \U0001F44D"},
    // F11 keeps its code, 85h, the base's à, beside a list character beyond the base.
    RecordCase{.name = "F11KeepsItsCode", .record = key(vk::F1 + 10, 0, 0, 0x57), .pair = 0x8500, .command_line = U" 1 1 \u00e0\u0434"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(WindowsConsoleRecords, ACharacterOfTwoUnitsIsOneKey)
{
    chars::CodePage437 base;
    chars::RunCodePage code_page(base, U" 1 1 \U0001F44D\U0001F44E");
    chars::CharacterKeys characters(code_page, "", false);
    chars::Utf16Joiner joiner;
    vpc::KeyEvent keystroke;
    EXPECT_FALSE(win::keystroke_of(key(0, u'\xd83d'), characters, joiner, nullptr, &keystroke));
    ASSERT_TRUE(win::keystroke_of(key(0, u'\xdc4e'), characters, joiner, nullptr, &keystroke));
    EXPECT_EQ(keystroke.character, code_page.byte_of(U'\U0001F44E'));
    EXPECT_NE(keystroke.character, code_page.byte_of(U'\U0001F44D'));
    // A lone half, then a character: the character is the key.
    EXPECT_FALSE(win::keystroke_of(key(0, u'\xd83d'), characters, joiner, nullptr, &keystroke));
    ASSERT_TRUE(win::keystroke_of(key(0, u'y'), characters, joiner, nullptr, &keystroke));
    EXPECT_EQ(keystroke.character, 'y');
}

// Records queued after the one read, as the console holds them: looked at, and taken only
// when the mapping says so.
// Records that come later wait in `later`, each batch after its gap: a wait within the moment
// queues the next batch whose gap it covers.
class Queue : public win::QueuedRecords {
public:
    struct Later {
        int gap_ms;
        std::vector<KeyRecord> records;
    };
    explicit Queue(std::vector<KeyRecord> records, std::vector<Later> later = {})
        : records(std::move(records)), later(std::move(later))
    {
    }
    bool look(size_t index, KeyRecord *record) override
    {
        if (index >= records.size())
            return false;
        *record = records[index];
        return true;
    }
    void take(size_t count) override { records.erase(records.begin(), records.begin() + (long)count); }
    bool await_more(int *moment_ms) override
    {
        if (later.empty() || later[0].gap_ms > *moment_ms) {
            if (!later.empty())
                later[0].gap_ms -= *moment_ms;
            *moment_ms = 0;
            return false;
        }
        *moment_ms -= later[0].gap_ms;
        records.insert(records.end(), later[0].records.begin(), later[0].records.end());
        later.erase(later.begin());
        return true;
    }

    std::vector<KeyRecord> records;
    std::vector<Later> later;
};

// A character as its key records: each UTF-16 unit pressed and let go.
std::vector<KeyRecord> typed(std::u16string_view units)
{
    std::vector<KeyRecord> records;
    for (char16_t unit : units) {
        records.push_back(key(0, unit));
        records.push_back(released(key(0, unit)));
    }
    return records;
}

struct QueuedCase {
    const char *name;
    const char32_t *options;
    const char16_t *typed;  // in the console's queue, all at once
    int position;           // of the first key read, in the list; 0 for none
    size_t left;            // the records still queued after it
};

// The position in the list of `options` of the first key read from the queue: 0 for a key
// the list does not hold, -1 for none at all.
int first_key_position(const char32_t *options, Queue &queue)
{
    chars::CodePage437 base;
    std::u32string line = std::u32string(U" 5 5 ") + options;
    chars::RunCodePage code_page(base, line);
    std::string listed;
    EXPECT_TRUE(code_page.bytes_of(options, &listed));
    chars::CharacterKeys characters(code_page, listed, false);
    chars::Utf16Joiner joiner;
    vpc::KeyEvent keystroke;
    while (!queue.records.empty()) {
        KeyRecord first = queue.records.front();
        queue.take(1);
        if (win::keystroke_of(first, characters, joiner, &queue, &keystroke)) {
            size_t at = listed.find((char)keystroke.character);
            return at == std::string::npos ? 0 : (int)at + 1;
        }
    }
    return -1;
}

class QueuedCharacters : public testing::TestWithParam<QueuedCase> {};

TEST_P(QueuedCharacters, AreTakenWholeAndNothingAfterThem)
{
    Queue queue(typed(GetParam().typed));
    EXPECT_EQ(first_key_position(GetParam().options, queue), GetParam().position);
    EXPECT_EQ(queue.records.size(), GetParam().left);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, QueuedCharacters, testing::Values(
    QueuedCase{"AFlag", U"\U0001F1E9\U0001F1EA\U0001F1EA\U0001F1F8", u"\U0001F1EA\U0001F1F8", 2, 1},
    QueuedCase{"ASkinTone", U"\U0001F44D\U0001F3FD\U0001F44E\U0001F3FD", u"\U0001F44E\U0001F3FD", 2, 1},
    QueuedCase{"ASkinToneOnAPlainEmoji", U"\U0001F44D\U0001F44E", u"\U0001F44E\U0001F3FD", 2, 1},
    QueuedCase{"ALetterAndItsAccent", U"ea" U"e\u0301", u"e\u0301", 3, 1},
    // The release of the last unit taken stays queued, and what was typed next.
    QueuedCase{"WhatFollowsStays", U"\U0001F44D", u"\U0001F44Dxy", 1, 5},
    QueuedCase{"AMarkAfterAnAnswerIsPartOfIt", U"a", u"a\u0301", 0, 1}),
    [](const testing::TestParamInfo<QueuedCase> &info) { return std::string(info.param.name); });
// clang-format on

// Code points that come a moment after the record read, as an emoji picker types them some
// 12 ms apart: an answer that may go on waits 50 ms for them, and takes them where they
// extend it. Later than that, they stay queued.
TEST(QueuedCharacters, ThatComeWithinTheMomentAreTaken)
{
    struct Case {
        const char *name;
        const char32_t *options;
        const char16_t *first, *later;
        int gap_ms;
        int position;
        size_t left;
    };
    for (Case c : {Case{"an exact skin tone", U"\U0001F44E\U0001F3FD\U0001F44E\U0001F3FF", u"\U0001F44E", u"\U0001F3FF",
                        12, 2, 1},
                   Case{"a selector", U"\u2764\u2764\uFE0F", u"\u2764", u"\uFE0F", 12, 2, 1},
                   Case{"a skin tone too late", U"\U0001F44D\U0001F44E", u"\U0001F44E", u"\U0001F3FD", 80, 2, 5},
                   Case{"an accent", U"e\u00E9", u"e", u"\u0301", 30, 2, 1}}) {
        Queue queue(typed(c.first), {{c.gap_ms, typed(c.later)}});
        EXPECT_EQ(first_key_position(c.options, queue), c.position) << c.name;
        EXPECT_EQ(queue.records.size() + (queue.later.empty() ? 0 : queue.later[0].records.size()), c.left) << c.name;
    }
}

}  // namespace
