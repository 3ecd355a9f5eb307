// The code page of a run, on command lines the test builds, over code page 437 from the
// table (run_code_page_iconv_test.cpp adds those over 850 and 866 from glibc's iconv).
#include <bitset>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/run_code_page.h"
#include "characters/unicode.h"
#include "tests/characters/run_code_page_test.h"

namespace {

using namespace run_code_page_test;

TEST_P(EveryBaseCharacter, KeepsItsCode)
{
    auto base = base_of(GetParam());
    std::u32string line;
    for (int byte = 0x80; byte < 0x100; ++byte)
        line += (char32_t)base->character_of((uint8_t)byte);
    RunCodePage run(*base, line);
    for (int byte = 0x80; byte < 0x100; ++byte) {
        char32_t c = line[byte - 0x80];
        EXPECT_EQ(run.byte_of(c), byte) << "U+" << std::hex << (uint32_t)c;
        EXPECT_EQ(run.key_of(c).character, byte);
        EXPECT_EQ(run.glyph_of((uint8_t)byte), (uint32_t)c);
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryBaseCharacter, testing::Values(437u),
                         [](const auto &info) { return "CodePage" + std::to_string(info.param); });

TEST_P(RunCodePages, GiveEachCharacterADistinctCode)
{
    std::map<int, char32_t> owner;
    for (auto [c, byte] : listed) {
        ASSERT_GE(byte, 0) << "U+" << std::hex << (uint32_t)c << " has no byte";
        if (c < 0x80)
            EXPECT_EQ(byte, (int)c);
        else if (base_code(*base, c) >= 0)
            EXPECT_EQ(byte, base_code(*base, c)) << "a base character keeps its code";
        else
            EXPECT_GE(byte, 0x80);
        auto [other, fresh] = owner.emplace(byte, c);
        EXPECT_TRUE(fresh) << "U+" << std::hex << (uint32_t)c << " and U+" << (uint32_t)other->second << " share byte "
                           << byte;
    }
    std::string bytes;
    ASSERT_TRUE(run->bytes_of(GetParam().line, &bytes));
    EXPECT_EQ(bytes.size(), GetParam().line.size());
}

TEST_P(RunCodePages, MatchATypedCharacterOnlyToItself)
{
    std::vector<char32_t> typed = {
        U'y', U'5', U'€', U'ж', U'β', U'日', (char32_t)0x50F4, U'👍', U'☺', (char32_t)chars::NO_CODE_POINT};
    for (int byte = 0x80; byte < 0x100; ++byte)
        typed.push_back((char32_t)base->character_of((uint8_t)byte));
    for (auto [c, byte] : listed)
        typed.push_back(c);
    for (char32_t c : typed) {
        KeyPress press = run->key_of(c);
        bool own = c < 0x80 || listed.count(c);
        ASSERT_EQ(press.key, own ? PcKey::Character : PcKey::Unmatched) << "U+" << std::hex << (uint32_t)c;
        KeyEvent k;
        if (!run->keystroke_in_run(press, &k))
            continue;
        for (auto [other, byte] : listed)
            if (compared_byte(k) == byte)
                EXPECT_EQ(other, c) << "U+" << std::hex << (uint32_t)c << " matches U+" << (uint32_t)other;
    }
}

TEST_P(RunCodePages, MatchAnExtendedKeyOnlyToTheBaseCharacterOfItsCode)
{
    for (const KeyPress &press : every_key_press()) {
        KeyEvent raw, k;
        if (!vpc::bios_keystroke(press, &raw))
            continue;
        ASSERT_TRUE(run->keystroke_in_run(press, &k));
        bool gone = false;
        for (auto [c, byte] : listed)
            gone |= extended(raw) && raw.scan == byte && base_code(*base, c) != byte && c >= 0x80;
        EXPECT_EQ(run->given_away(raw), gone) << "key pair " << std::hex << raw.pair();
        if (gone)
            EXPECT_EQ(k.pair(), 0x0000) << "an extended key whose code went away matches nothing";
        else
            EXPECT_EQ(k.pair(), raw.pair());
    }
}

// An extended key's code goes to a character only once every other free code has gone.
TEST_P(RunCodePages, GiveAwayExtendedKeysOnlyWhenNothingElseIsFree)
{
    std::set<int> used, extended = extended_codes();
    for (auto [c, byte] : listed)
        used.insert(byte);
    bool any_given_away = false;
    for (int code : extended)
        any_given_away |= run->given_away(KeyEvent{(uint8_t)code, 0x00});
    if (!any_given_away)
        return;
    for (int code = 0x80; code < 0x100; ++code)
        if (!extended.count(code))
            EXPECT_TRUE(used.count(code)) << "code " << std::hex << code << " was free";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, RunCodePages, testing::Values(
    ListCase{"Ascii", 437, TAIL + U"yn"},
    ListCase{"GreekPartlyIn437", 437, TAIL + U"αβγ"},
    ListCase{"CyrillicBeyond437", 437, TAIL + U"дн"},
    ListCase{"Cjk", 437, TAIL + U"日本語"},
    ListCase{"Emoji", 437, TAIL + U"👍👎"},
    ListCase{"RepeatedCharacters", 437, TAIL + U"日日ββ"},
    ListCase{"Cyrillic121Beyond437", 437, TAIL + CYRILLIC_121},
    ListCase{"Cjk121AndBaseCharacters", 437, CJK_121 + U"àÇüé\u00A0"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// The run's table of extended keys' codes is what the BIOS's translation of every key gives:
// a key added to the keyboard with a code of its own from 80h fails here until the table
// has it.
TEST(RunCodePage, KnowsTheCodeOfEveryExtendedKey)
{
    std::bitset<128> reported;
    for (int code : extended_codes())
        reported.set(code - 0x80);
    EXPECT_EQ(chars::extended_key_codes(), reported);
}

TEST(RunCodePage, KeepsTheExtendedKeysWhileCodesRemain)
{
    chars::CodePage437 cp437;
    for (const std::u32string &list : {std::u32string(U"дн"), std::u32string(U"日本語👍")}) {
        RunCodePage run(cp437, TAIL + list);
        for (int code : extended_codes())
            EXPECT_FALSE(run.given_away(KeyEvent{(uint8_t)code, 0x00})) << std::hex << code;
    }
}

TEST(RunCodePage, GivesAwayExtendedKeysWhenTheListNeedsTheirCodes)
{
    chars::CodePage437 cp437;
    RunCodePage run(cp437, CJK_121 + U"àÇüé\u00A0");
    KeyEvent k;
    ASSERT_TRUE(run.keystroke_in_run(vpc::key_press(PcKey::F11), &k));
    EXPECT_EQ(k.pair(), 0x8500) << "F11 still matches à, whose code it is";
    EXPECT_EQ(run.byte_of(U'à'), 0x85);
    int given = 0;
    for (int code : extended_codes())
        given += run.given_away(KeyEvent{(uint8_t)code, 0x00});
    EXPECT_GT(given, 0);
}

// tail_characters never gives an empty character; one in a list all the same takes no code,
// and gives no extended key away, even where only the extended keys' codes are left.
TEST(RunCodePage, GivesAnEmptyCharacterNoCode)
{
    chars::CodePage437 cp437;
    std::vector<std::u32string> filling = chars::tail_characters(run_of(U'\u4E00', 128 - extended_codes().size()));
    std::vector<std::u32string> with_empty = filling;
    with_empty.push_back(U"");
    RunCodePage run(cp437, with_empty);
    for (int code : extended_codes())
        EXPECT_FALSE(run.given_away(KeyEvent{(uint8_t)code, 0x00})) << std::hex << code;
    EXPECT_EQ(run.byte_of(filling.back()), RunCodePage(cp437, filling).byte_of(filling.back()));
}

TEST(RunCodePage, LeavesCharactersPastTheLastFreeCodeWithout)
{
    chars::CodePage437 cp437;
    std::u32string line = run_of(U'\u4E00', 200);
    RunCodePage run(cp437, line);
    std::set<int> bytes;
    for (char32_t c : line)
        if (run.byte_of(c) >= 0)
            bytes.insert(run.byte_of(c));
    EXPECT_EQ(bytes.size(), 128u) << "every code from 80h, each once";
    EXPECT_EQ(run.byte_of(line.back()), -1);
    EXPECT_EQ(run.key_of(line.back()).key, PcKey::Unmatched);
    std::string tail;
    EXPECT_FALSE(run.bytes_of(line, &tail));
}

}  // namespace
