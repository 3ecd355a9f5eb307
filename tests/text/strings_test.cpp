#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "text/strings.h"

namespace {

// A destination with canary bytes around it shows exactly how much was written.
struct Canary {
    static constexpr char MARK = '#';
    char bytes[300];
    Canary() { memset(bytes, MARK, sizeof bytes); }
    char *dest() { return bytes + 8; }
    size_t written() const
    {
        size_t n = 0;
        for (size_t i = 8; i < sizeof bytes; ++i)
            if (bytes[i] != MARK)
                n = i - 8 + 1;
        return n;
    }
};

TEST(CopyBounded, WritesExactlyNPlusOneBytesPaddedWithNuls)
{
    Canary buffer;
    copy_bounded(buffer.dest(), "abc", 255);
    EXPECT_EQ(buffer.written(), 256u);
    EXPECT_STREQ(buffer.dest(), "abc");
    EXPECT_EQ(std::string(buffer.dest() + 3, 253), std::string(253, '\0'));
    EXPECT_EQ(buffer.bytes[7], Canary::MARK);
}

TEST(CopyBounded, CutsALongerSourceAndEndsIt)
{
    Canary buffer;
    copy_bounded(buffer.dest(), "abcdef", 2);
    EXPECT_EQ(buffer.written(), 3u);
    EXPECT_EQ(std::string(buffer.dest(), 3), std::string("ab\0", 3));
}

TEST(CopyBounded, WritesNothingForZero)
{
    Canary buffer;
    copy_bounded(buffer.dest(), "abc", 0);
    EXPECT_EQ(buffer.written(), 0u);
}

TEST(CharToString, TakesTheLowByte)
{
    Canary buffer;
    char_to_string(buffer.dest(), 0x0061);
    EXPECT_EQ(buffer.written(), 2u);
    EXPECT_STREQ(buffer.dest(), "a");
    char_to_string(buffer.dest(), 0x803B);  // F1: its scan code counts as ";"
    EXPECT_STREQ(buffer.dest(), ";");
    char_to_string(buffer.dest(), 0x8000);
    EXPECT_STREQ(buffer.dest(), "");
}

struct SearchCase {
    const char *name;
    const char *needle, *haystack;
    uint16_t position;
};

class PositionOf : public testing::TestWithParam<SearchCase> {};

TEST_P(PositionOf, FindsTheFirstOccurrence)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(position_of(c.needle, c.haystack), c.position) << c.needle << " in " << c.haystack;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Searches, PositionOf, testing::Values(
    SearchCase{.name = "DigitInDigits", .needle = "3", .haystack = "123456", .position = 3},
    SearchCase{.name = "FirstOfTwo", .needle = "a", .haystack = "aba", .position = 1},
    SearchCase{.name = "SecondLetter", .needle = "b", .haystack = "aba", .position = 2},
    SearchCase{.name = "EmptyNeedle", .needle = "", .haystack = "abc", .position = 0},
    SearchCase{.name = "EmptyHaystack", .needle = "a", .haystack = "", .position = 0},
    SearchCase{.name = "BothEmpty", .needle = "", .haystack = "", .position = 0},
    SearchCase{.name = "AfterAFailedAttempt", .needle = "ab", .haystack = "xaab", .position = 3},
    SearchCase{.name = "CaseSensitive", .needle = "Y", .haystack = "yn", .position = 0},
    SearchCase{.name = "Absent", .needle = "z", .haystack = "yn", .position = 0},
    SearchCase{.name = "Blank", .needle = " ", .haystack = "y n", .position = 2},
    SearchCase{.name = "NeedleLongerThanHaystack", .needle = "abc", .haystack = "ab", .position = 0},
    SearchCase{.name = "HighCharacter", .needle = "\x82", .haystack = "a\x82", .position = 2}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// The one-byte search answers as the string search does for that byte as a string, byte 0
// included.
TEST(PositionOfByte, AnswersAsTheSearchForItsOneByteString)
{
    for (const char *haystack : {"123456", "aba", "y n", "", "\x01\xff;H\x82", "\xe0\xe0"}) {
        for (int byte = 0; byte < 256; ++byte) {
            const char needle[2] = {(char)byte, 0};
            EXPECT_EQ(position_of_byte((char)byte, haystack), position_of(needle, haystack))
                << "byte " << byte << " in " << haystack;
        }
    }
    EXPECT_EQ(position_of_byte('a', "aba"), 1);
    EXPECT_EQ(position_of_byte('\xff', "\x01\xff"), 2);
}

}  // namespace
