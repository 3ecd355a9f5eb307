#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/words.h"

namespace {

// A tail area as the loader fills it: the text, its CR, and whatever lay there before.
struct TailArea {
    char bytes[TAIL_AREA_BYTES + 1];  // one more: the first byte after the prefix

    explicit TailArea(std::string_view text = "", bool cr = true)
    {
        memset(bytes, '#', sizeof bytes);
        memcpy(bytes, text.data(), text.size());
        if (cr)
            bytes[text.size()] = '\r';
    }
};

std::vector<std::string> words_of(std::string_view text)
{
    TailArea area(text);
    const CommandTail *tail = normalise_tail(area.bytes);
    std::vector<std::string> words;
    uint16_t count = word_count(tail);
    for (uint16_t n = 1; n <= count; ++n) {
        char word[WORD_BYTES];
        fetch_word(tail, n, word);
        words.push_back(word);
    }
    return words;
}

struct WordCase {
    const char *name;
    const char *tail;
    std::vector<std::string> words;
};

class WordRules : public testing::TestWithParam<WordCase> {};

TEST_P(WordRules, SplitTheTail)
{
    EXPECT_EQ(words_of(GetParam().tail), GetParam().words) << "tail: [" << GetParam().tail << "]";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tails, WordRules, testing::Values(
    WordCase{.name = "LeadingBlanks", .tail = "  10 20 abc", .words = {"10", "20", "abc"}},
    WordCase{.name = "RunsOfBlanksAndATab", .tail = "10   20\tx  abc  ", .words = {"10", "20\tx", "abc"}},
    WordCase{.name = "ApostrophesKeepBlanks", .tail = "10 20 'a b c'", .words = {"10", "20", "a b c"}},
    WordCase{.name = "DoubleQuotesKeepAnApostrophe", .tail = "10 20 \"it's\"", .words = {"10", "20", "it's"}},
    WordCase{.name = "ApostrophesKeepDoubleQuotes", .tail = "10 20 'say \"hi\"'", .words = {"10", "20", "say \"hi\""}},
    WordCase{.name = "UnclosedQuote", .tail = "10 20 'abc", .words = {"10", "20", "abc"}},
    WordCase{.name = "EmptyApostrophes", .tail = "10 20 ''", .words = {"10", "20", ""}},
    WordCase{.name = "EmptyDoubleQuotes", .tail = "10 20 \"\"", .words = {"10", "20", ""}},
    WordCase{.name = "WordRightAfterAClosingQuote", .tail = "'ab'cd", .words = {"ab", "cd"}},
    WordCase{.name = "QuoteInsideAPlainWord", .tail = "ab'c", .words = {"ab'c"}},
    WordCase{.name = "TabDoesNotSplit", .tail = "a\tb", .words = {"a\tb"}},
    WordCase{.name = "BothQuoteKinds", .tail = "'a\"b' \"c'd\"", .words = {"a\"b", "c'd"}},
    WordCase{.name = "EmptyTail", .tail = "", .words = {}},
    WordCase{.name = "OnlyBlanks", .tail = "     ", .words = {}}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(FetchWord, GivesTheEmptyStringForWordZeroAndPastTheLast)
{
    TailArea area("10 20 abc");
    const CommandTail *tail = normalise_tail(area.bytes);
    for (uint16_t n : {0, 4, 100}) {
        char word[WORD_BYTES] = "stale";
        fetch_word(tail, n, word);
        EXPECT_STREQ(word, "") << "word " << n;
    }
}

TEST(FetchWord, FindsNothingPastAnUnclosedQuote)
{
    TailArea area("'10 20 abc");
    const CommandTail *tail = normalise_tail(area.bytes);
    EXPECT_EQ(word_count(tail), 1);
    char word[WORD_BYTES] = "stale";
    fetch_word(tail, 2, word);
    EXPECT_STREQ(word, "");
}

TEST(NextWord, WalksTheWordsAndLeavesTheLastInPlaceAtTheEnd)
{
    TailArea area("10 'a b'x");
    const char *at = normalise_tail(area.bytes)->text;
    char word[WORD_BYTES];
    std::vector<std::string> seen;
    while ((at = next_word(at, word)))
        seen.push_back(word);
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "a b", "x"}));
    EXPECT_STREQ(word, "x") << "the search that finds no word leaves the last one";
}

// The longest word there can be: a tail area that is one word and holds no CR. The bytes
// after the buffer must stay as they were.
TEST(NextWord, TheLongestWordFitsItsBuffer)
{
    TailArea area(std::string(TAIL_AREA_BYTES, 'w'), false);
    const char *at = normalise_tail(area.bytes)->text;
    char word[WORD_BYTES + 8];
    memset(word, '#', sizeof word);
    ASSERT_TRUE(next_word(at, word));
    EXPECT_EQ(std::string(word), std::string(TAIL_AREA_BYTES - 1, 'w'));
    EXPECT_EQ(std::string(word + WORD_BYTES, 8), std::string(8, '#')) << "written past the buffer";
}

TEST(NormaliseTail, DropsLeadingBlanksAndEndsAtTheCr)
{
    TailArea area("   10 20 yn\rjunk after");
    EXPECT_STREQ(normalise_tail(area.bytes)->text, "10 20 yn");
    EXPECT_EQ((const void *)normalise_tail(area.bytes), (const void *)area.bytes) << "in place";
}

TEST(NormaliseTail, KeepsTheEndInsideTheTailAreaWhenTheLoaderLeftNoCr)
{
    TailArea area(std::string(TAIL_AREA_BYTES, 'x'), false);
    area.bytes[TAIL_AREA_BYTES] = 'P';  // first byte of the program after the prefix
    const CommandTail *tail = normalise_tail(area.bytes);
    EXPECT_EQ(std::string(tail->text), std::string(TAIL_AREA_BYTES - 1, 'x'));
    EXPECT_EQ(area.bytes[TAIL_AREA_BYTES - 1], 0);
    EXPECT_EQ(area.bytes[TAIL_AREA_BYTES], 'P');
    EXPECT_EQ(word_count(tail), 1);
}

TEST(NormaliseTail, LeavesNothingOfATailOfBlanksWithNoCr)
{
    TailArea area(std::string(TAIL_AREA_BYTES, ' '), false);
    area.bytes[TAIL_AREA_BYTES] = 'P';
    const CommandTail *tail = normalise_tail(area.bytes);
    EXPECT_STREQ(tail->text, "");
    EXPECT_EQ(area.bytes[TAIL_AREA_BYTES], 'P');
    EXPECT_EQ(word_count(tail), 0);
}

}  // namespace
