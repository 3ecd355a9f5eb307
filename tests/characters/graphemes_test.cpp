// Characters as the user sees them, held to Unicode's own tests: every line of
// GraphemeBreakTest.txt, and every emoji sequence of emoji-test.txt as one character.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/graphemes.h"
#include "tests/support/unicode_data.h"

namespace {

// A test line, "÷ 0020 × 0308 ÷ 000D ÷": the code points, and the characters they make.
void parse_break_line(const std::string &text, std::u32string *points, std::vector<std::u32string> *characters)
{
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "\u00F7") {
            characters->emplace_back();
        } else if (word != "\u00D7") {
            char32_t c = (char32_t)std::stoul(word, nullptr, 16);
            *points += c;
            characters->back() += c;
        }
    }
    characters->pop_back();  // after the last boundary, nothing
}

TEST(GraphemeBreakTest, EveryLinePasses)
{
    std::vector<DataLine> lines = data_lines(MOLVEX_UNICODE_DIR "/auxiliary/GraphemeBreakTest.txt");
    ASSERT_FALSE(lines.empty());
    for (const DataLine &line : lines) {
        std::u32string points;
        std::vector<std::u32string> characters;
        parse_break_line(line.text, &points, &characters);
        EXPECT_EQ(chars::split_characters(points), characters) << "line " << line.number << ": " << line.text;
        // The same boundaries one code point at a time, as keys come.
        chars::CharacterBreaks breaks;
        size_t at = 0;
        for (const std::u32string &character : characters) {
            for (size_t i = 0; i < character.size(); ++i, ++at) {
                EXPECT_EQ(i > 0, breaks.joins(character[i])) << "line " << line.number << ", code point " << at;
                EXPECT_EQ(i == 0, breaks.take(character[i])) << "line " << line.number << ", code point " << at;
            }
        }
    }
}

TEST(EmojiTest, EachSequenceIsOneCharacter)
{
    std::vector<DataLine> lines = data_lines(MOLVEX_UNICODE_DIR "/emoji/emoji-test.txt");
    ASSERT_FALSE(lines.empty());
    for (const DataLine &line : lines) {
        size_t semicolon = line.text.find(';');
        std::string status = line.text.substr(semicolon + 1);
        if (status.find("fully-qualified") == std::string::npos && status.find("component") == std::string::npos)
            continue;
        std::u32string sequence = code_points_of(line.text.substr(0, semicolon));
        EXPECT_EQ(chars::split_characters(sequence).size(), 1u) << "line " << line.number << ": " << line.text;
    }
}

TEST(Graphemes, NothingBeforeTheFirstCodePointJoins)
{
    chars::CharacterBreaks breaks;
    EXPECT_FALSE(breaks.joins(0x0301));
    EXPECT_TRUE(breaks.take(0x0301)) << "a mark alone starts a character";
    EXPECT_TRUE(breaks.joins(0x0302));
    EXPECT_TRUE(chars::split_characters(U"").empty());
}

TEST(Graphemes, ACharacterIsCutAfterItsMostCodePoints)
{
    std::u32string marks = U"x" + std::u32string(100, U'\u0301');
    std::vector<std::u32string> characters = chars::split_characters(marks);
    ASSERT_EQ(characters.size(), 4u) << "32, 32, 32 and 5 code points";
    EXPECT_EQ(characters[0].size(), chars::CharacterBreaks::MOST_CODE_POINTS);
    EXPECT_EQ(characters[3].size(), 101u - 3 * chars::CharacterBreaks::MOST_CODE_POINTS);
}

TEST(Graphemes, HalfAFlagAwaitsItsOtherHalf)
{
    chars::CharacterBreaks breaks;
    breaks.take(0x1F1EA);
    EXPECT_TRUE(breaks.awaits_more());
    breaks.take(0x1F1F8);
    EXPECT_FALSE(breaks.awaits_more()) << "a whole flag";
    breaks.take(0x1F1EA);
    EXPECT_TRUE(breaks.awaits_more()) << "the next flag's first half";
}

}  // namespace
