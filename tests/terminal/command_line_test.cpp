// The command tail the native program builds from the shell's words, read back by the core.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/run_code_page.h"
#include "characters/unicode.h"
#include "terminal/command_line.h"
#include "text/words.h"

namespace {

// The tail built from the shell's words, in its run's code page, splits back into the same
// words; each character is one byte.
std::vector<std::string> round_trip(const std::vector<std::string> &words)
{
    std::u32string characters;
    std::string tail, error;
    EXPECT_TRUE(term::tail_of_arguments(words, term::CharacterSet(), &characters, &error)) << error;
    chars::CodePage437 base;
    chars::RunCodePage code_page(base, characters);
    EXPECT_TRUE(code_page.bytes_of(characters, &tail));
    EXPECT_EQ(tail.size(), characters.size());
    EXPECT_TRUE(words.empty() || tail[0] == ' ') << "the blank after the program's name";
    char area[TAIL_AREA_BYTES] = {};
    tail.copy(area, sizeof area - 1);
    area[tail.size() < sizeof area - 1 ? tail.size() : sizeof area - 1] = '\r';
    const CommandTail *normalised = normalise_tail(area);
    std::vector<std::string> back;
    for (uint16_t n = 1; n <= word_count(normalised); ++n) {
        char word[WORD_BYTES];
        fetch_word(normalised, n, word);
        std::u32string word_characters;
        for (const char *c = word; *c; ++c)  // back from the run's bytes
            for (char32_t listed : characters)
                if (code_page.byte_of(listed) == (uint8_t)*c) {
                    word_characters += listed;
                    break;
                }
        std::string utf8;
        for (char32_t c : word_characters)
            chars::append_utf8(utf8, c);
        back.push_back(utf8);
    }
    return back;
}

TEST(CommandTail, GivesBackTheShellsWords)
{
    for (const std::vector<std::string> &words : std::vector<std::vector<std::string>>{{"10", "20", "yn"},
                                                                                       {"10", "20", "y n"},
                                                                                       {"1", "2", ""},
                                                                                       {"1", "'a", "it's here"},
                                                                                       {"\"q\"", "x'y", "a\tb"},
                                                                                       {"'a'", "a'b\"c", "\"b\""},
                                                                                       {"5", "5", "aéb"},
                                                                                       {"5", "5", "дн"},
                                                                                       {"0", "0", "日本語 👍"},
                                                                                       {}}) {
        EXPECT_EQ(round_trip(words), words);
    }
}

TEST(CommandTail, RefusesWhatATailCannotHold)
{
    std::u32string tail;
    std::string error;
    EXPECT_FALSE(term::tail_of_arguments({"1", "1", "a\xe9"}, term::CharacterSet(), &tail, &error));
    EXPECT_EQ(error, "a word is no UTF-8 text (byte E9h)");
    EXPECT_FALSE(term::tail_of_arguments({"1", "1", "a\x81"}, term::CharacterSet::named("CP1252"), &tail, &error));
    EXPECT_EQ(error, "a word is no CP1252 text (byte 81h)") << "a byte CP1252 gives no character";
}

// In a one-byte set each byte is a character: E9h is é in ISO-8859-1 and И in KOI8-R.
TEST(CommandTail, ReadsTheWordsInTheTerminalsCharacterSet)
{
    for (auto [codeset, expected] : {std::pair{"ISO-8859-1", U" 1 1 a\u00e9"}, std::pair{"KOI8-R", U" 1 1 a\u0418"}}) {
        std::u32string tail;
        std::string error;
        EXPECT_TRUE(term::tail_of_arguments({"1", "1", "a\xe9"}, term::CharacterSet::named(codeset), &tail, &error))
            << error;
        EXPECT_EQ(tail, expected) << codeset;
    }
}

// A word with a blank must be quoted, and one that starts with a quote is read as quoted by
// it: either has no form in a tail once it holds the quote that would have to go round it.
TEST(CommandTail, SaysWhyAWordHasNoFormInATail)
{
    struct Case {
        const char *word, *error;
    };
    for (Case c : {
             Case{.word = "'a\"", .error = "a word that starts with ' cannot also hold \""},
             Case{.word = "\"a'b", .error = "a word that starts with \" cannot also hold '"},
             Case{.word = "'\"", .error = "a word that starts with ' cannot also hold \""},
             Case{.word = "a' \"b", .error = "a word with a blank in it cannot hold both kinds of quote"},
             Case{.word = "'\" both", .error = "a word with a blank in it cannot hold both kinds of quote"},
         }) {
        std::u32string tail;
        std::string error;
        EXPECT_FALSE(term::tail_of_arguments({"1", "1", c.word}, term::CharacterSet(), &tail, &error)) << c.word;
        EXPECT_EQ(error, c.error) << c.word;
    }
}

}  // namespace
