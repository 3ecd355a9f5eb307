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
    const char *needle, *haystack;
    uint16_t position;
};

class PositionOf : public testing::TestWithParam<SearchCase> {};

TEST_P(PositionOf, FindsTheFirstOccurrence)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(position_of(c.needle, c.haystack), c.position) << c.needle << " in " << c.haystack;
}

INSTANTIATE_TEST_SUITE_P(Searches, PositionOf, testing::Values(
    SearchCase{"3", "123456", 3}, SearchCase{"a", "aba", 1}, SearchCase{"b", "aba", 2},
    SearchCase{"", "abc", 0}, SearchCase{"a", "", 0}, SearchCase{"", "", 0},
    SearchCase{"ab", "xaab", 3}, SearchCase{"Y", "yn", 0}, SearchCase{"z", "yn", 0},
    SearchCase{" ", "y n", 2}, SearchCase{"abc", "ab", 0}, SearchCase{"\x82", "a\x82", 2}));

}  // namespace
