// UTF-8 and UTF-16 as the front ends receive them, decoded to code points; UTF-16 encoded
// for the console screen, and joined a key record at a time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base_code_page.h"
#include "characters/run_code_page.h"
#include "characters/unicode.h"

namespace {

using chars::RunCodePage;
using vpc::PcKey;

// A failing case leaves characters empty, as only bad_at is compared then. bad_at is the byte
// offset where the malformed sequence starts, not where the decoder notices it: "a\xF0\x9F\x91"
// gives 1, the offset of F0, though the text runs out at 4.
struct Utf8Case {
    const char *name;
    std::string text;
    std::u32string characters;
    size_t bad_at = std::string::npos;  // npos: the text is UTF-8
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Utf8Case; without it a failure would dump the struct's bytes.
void PrintTo(const Utf8Case &c, std::ostream *os)
{
    *os << c.name;
}

class Utf8Texts : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Texts, DecodeToCodePoints)
{
    std::u32string out;
    size_t bad_at = std::string::npos;
    bool decoded = chars::utf8_code_points(GetParam().text, &out, &bad_at);
    // Stops the test on a wrong verdict, so that the branches below compare only the output that
    // belongs to this outcome.
    ASSERT_EQ(decoded, GetParam().bad_at == std::string::npos);
    if (decoded)
        EXPECT_EQ(out, GetParam().characters);
    else
        EXPECT_EQ(bad_at, GetParam().bad_at);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Unicode, Utf8Texts, testing::Values(
    Utf8Case{"EveryLength", "yд日👍", U"yд日👍"},
    Utf8Case{"EmojiIsOneCharacter", "\xF0\x9F\x91\x8D\xF0\x9F\x91\x8E", U"👍👎"},
    Utf8Case{"CutShort", "a\xF0\x9F\x91", U"", 1},
    Utf8Case{"Overlong", "ab\xC0\x80", U"", 2},
    Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", U"", 0},
    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"", 0},
    Utf8Case{"StrayContinuation", "\x80", U"", 0}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

struct Utf16Case {
    // Here bad_at counts 16-bit units: in u"ab\xD83D" the lone surrogate is unit 2.
    const char *name;
    std::u16string text;
    std::u32string characters;
    size_t bad_at = std::string::npos;  // npos: the text is UTF-16
};
void PrintTo(const Utf16Case &c, std::ostream *os)
{
    *os << c.name;
}

class Utf16Texts : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Texts, DecodeToCodePoints)
{
    std::u32string out;
    size_t bad_at = std::string::npos;
    bool decoded = chars::utf16_code_points(GetParam().text, &out, &bad_at);
    ASSERT_EQ(decoded, GetParam().bad_at == std::string::npos);
    if (decoded)
        EXPECT_EQ(out, GetParam().characters);
    else
        EXPECT_EQ(bad_at, GetParam().bad_at);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Unicode, Utf16Texts, testing::Values(
    Utf16Case{"SurrogatePairsAreOneCharacterEach", u"y👍д👎", U"y👍д👎"},
    Utf16Case{"LoneHighAtTheEnd", u"ab\xD83D", U"", 2},
    Utf16Case{"LoneHighBeforeACharacter", u"\xD83Dx", U"", 0},
    Utf16Case{"LoneLow", u"a\xDC4D", U"", 1},
    Utf16Case{"LowBeforeHigh", u"\xDC4D\xD83D", U"", 0}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// What the console screen is handed: every character's UTF-16, one unit or a pair, decodes
// back to it.
TEST(Utf16, EncodesEveryCharacterBack)
{
    // U+FFFD needs one unit and U+10FFFF, the last code point, needs two, so both sides of the
    // 0xFFFF boundary are covered.
    for (char32_t c : {U'y', U'д', U'\uFFFD', U'👍', U'\U0010FFFF'}) {
        char16_t units[2];
        size_t count = chars::to_utf16(c, units);
        EXPECT_EQ(count, c > 0xFFFF ? 2u : 1u);
        std::u32string back;
        size_t bad_at = 0;
        // The view ends at count because units[1] stays unset for a one-unit character.
        ASSERT_TRUE(chars::utf16_code_points(std::u16string_view(units, count), &back, &bad_at));
        EXPECT_EQ(back, std::u32string(1, c));
    }
}

// Units one key record at a time: what each gives.
std::vector<uint32_t> joined(const std::u16string &units)
{
    // One joiner serves the whole string, since it carries a high surrogate from one take to the
    // next.
    chars::Utf16Joiner joiner;
    std::vector<uint32_t> characters;
    for (char16_t unit : units) {
        // One unit can yield two characters: 'a' after a lone D83D gives NO_CODE_POINT for the
        // surrogate, then 'a' itself. A high surrogate with nothing pending yields none.
        uint32_t out[2];
        size_t count = joiner.take(unit, out);
        characters.insert(characters.end(), out, out + count);
    }
    return characters;
}

TEST(Utf16KeyRecords, JoinASurrogatePairIntoOneCharacter)
{
    const uint32_t LONE = chars::NO_CODE_POINT;
    EXPECT_EQ(joined(u"👍"), (std::vector<uint32_t>{0x1F44D}));
    EXPECT_EQ(joined(u"a👍b"), (std::vector<uint32_t>{'a', 0x1F44D, 'b'}));
    // The literal is split because a hex escape takes every hex digit after it, and 'a' is one.
    EXPECT_EQ(joined(u"\xD83D"
                     "a"),
              (std::vector<uint32_t>{LONE, 'a'}))
        << "the character after a lone high one stays";
    // The second D83D shows the first to be alone, then waits in its turn and pairs with DC4D:
    // 0x10000 + (0x3D << 10) + 0x4D = 0x1F44D.
    EXPECT_EQ(joined(u"\xD83D\xD83D\xDC4D"), (std::vector<uint32_t>{LONE, 0x1F44D}));
    EXPECT_EQ(joined(u"\xDC4D"
                     "a"),
              (std::vector<uint32_t>{LONE, 'a'}));
    EXPECT_EQ(joined(u"\xD83D"), (std::vector<uint32_t>{})) << "a high surrogate waits for its pair";
    chars::CodePage437 cp437;
    // The marker for a lone surrogate must match no key, even on a page built from a line that
    // holds a character beyond U+FFFF.
    EXPECT_EQ(RunCodePage(cp437, U"👍").key_of(LONE).key, PcKey::Unmatched);
}

}  // namespace
