#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "text/words.h"

namespace {

std::vector<std::string> words_of(std::string_view tail)
{
    AttachedPc machine;
    machine.pc.set_command_tail(tail);
    normalise_tail();
    std::vector<std::string> words;
    uint16_t count = word_count();
    for (uint16_t n = 1; n <= count; ++n) {
        char word[WORD_BYTES];
        fetch_word(n, word);
        words.push_back(word);
    }
    return words;
}

struct WordCase {
    const char *tail;
    std::vector<std::string> words;
};

class WordRules : public testing::TestWithParam<WordCase> {};

TEST_P(WordRules, SplitTheTail)
{
    EXPECT_EQ(words_of(GetParam().tail), GetParam().words) << "tail: [" << GetParam().tail << "]";
}

INSTANTIATE_TEST_SUITE_P(Tails, WordRules, testing::Values(
    WordCase{"  10 20 abc", {"10", "20", "abc"}},
    WordCase{"10   20\tx  abc  ", {"10", "20\tx", "abc"}},
    WordCase{"10 20 'a b c'", {"10", "20", "a b c"}},
    WordCase{"10 20 \"it's\"", {"10", "20", "it's"}},
    WordCase{"10 20 'say \"hi\"'", {"10", "20", "say \"hi\""}},
    WordCase{"10 20 'abc", {"10", "20", "abc"}},
    WordCase{"10 20 ''", {"10", "20", ""}},
    WordCase{"10 20 \"\"", {"10", "20", ""}},
    WordCase{"'ab'cd", {"ab", "cd"}},
    WordCase{"ab'c", {"ab'c"}},
    WordCase{"a\tb", {"a\tb"}},
    WordCase{"'a\"b' \"c'd\"", {"a\"b", "c'd"}},
    WordCase{"", {}},
    WordCase{"     ", {}}));

TEST(FetchWord, GivesTheEmptyStringForWordZeroAndPastTheLast)
{
    AttachedPc machine;
    machine.pc.set_command_tail("10 20 abc");
    normalise_tail();
    for (uint16_t n : {0, 4, 100}) {
        char word[WORD_BYTES] = "stale";
        fetch_word(n, word);
        EXPECT_STREQ(word, "") << "word " << n;
    }
}

TEST(FetchWord, FindsNothingPastAnUnclosedQuote)
{
    AttachedPc machine;
    machine.pc.set_command_tail("'10 20 abc");
    normalise_tail();
    EXPECT_EQ(word_count(), 1);
    char word[WORD_BYTES] = "stale";
    fetch_word(2, word);
    EXPECT_STREQ(word, "");
}

TEST(NormaliseTail, DropsLeadingBlanksAndEndsAtTheCr)
{
    AttachedPc machine;
    machine.pc.set_tail_area(std::string("   10 20 yn\rjunk after", 23));
    normalise_tail();
    EXPECT_STREQ(machine.pc.tail_area(), "10 20 yn");
}

TEST(NormaliseTail, KeepsTheEndInsideTheTailAreaWhenTheLoaderLeftNoCr)
{
    AttachedPc machine;
    char *prefix = machine.pc.tail_area() - 0x81;
    prefix[0x100] = 'P';  // first byte of the program after the prefix
    machine.pc.set_tail_area(std::string(TAIL_AREA_BYTES, 'x'));
    normalise_tail();
    EXPECT_EQ(std::string(machine.pc.tail_area()), std::string(TAIL_AREA_BYTES - 1, 'x'));
    EXPECT_EQ(prefix[0xFF], 0);
    EXPECT_EQ(prefix[0x100], 'P');
    EXPECT_EQ(word_count(), 1);
}

TEST(NormaliseTail, LeavesNothingOfATailOfBlanksWithNoCr)
{
    AttachedPc machine;
    char *prefix = machine.pc.tail_area() - 0x81;
    prefix[0x100] = 'P';
    machine.pc.set_tail_area(std::string(TAIL_AREA_BYTES, ' '));
    normalise_tail();
    EXPECT_STREQ(machine.pc.tail_area(), "");
    EXPECT_EQ(prefix[0x100], 'P');
    EXPECT_EQ(word_count(), 0);
}

}  // namespace
