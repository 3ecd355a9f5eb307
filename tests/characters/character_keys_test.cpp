// Characters typed as the user sees them, against option lists the test makes: which
// listed character a typed one is, however either is spelt, and when more of it is worth
// reading.
#include <string>

#include <gtest/gtest.h>

#include "characters/base_code_page.h"
#include "characters/character_keys.h"
#include "characters/run_code_page.h"

namespace {

constexpr int NONE = -1;  // the typed character matches no listed one

struct TypedCase {
    const char *name;
    const char32_t *options;
    const char32_t *typed;  // the code points of one character typed
    int position;           // 1-based in the list, or NONE
};

// The position the core finds for a key: the first place its byte stands in the list.
int position_in(const std::string &listed, const vpc::KeyPress &press)
{
    if (press.key != vpc::PcKey::Character)
        return NONE;
    size_t at = listed.find((char)press.character);
    return at == std::string::npos ? NONE : (int)at + 1;
}

struct ListRun {
    explicit ListRun(const char32_t *options) : line(std::u32string(U" 1 1 ") + options), code_page(base, line)
    {
        EXPECT_TRUE(code_page.bytes_of(options, &listed));
    }
    chars::CharacterKeys keys(bool any_key = false) const { return chars::CharacterKeys(code_page, listed, any_key); }

    std::u32string line;
    chars::CodePage437 base;
    chars::RunCodePage code_page;
    std::string listed;
};

int position_of_typed(const ListRun &run, std::u32string_view typed)
{
    chars::CharacterKeys keys = run.keys();
    keys.type(typed[0]);
    for (size_t i = 1; i < typed.size(); ++i) {
        EXPECT_TRUE(keys.joins(typed[i])) << "code point " << i << " of the typed character starts another";
        keys.add(typed[i]);
    }
    return position_in(run.listed, keys.key());
}

class TypedCharacters : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacters, MatchTheListedCharacterTheUserMeant)
{
    ListRun run(GetParam().options);
    EXPECT_EQ(position_of_typed(run, GetParam().typed), GetParam().position);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, TypedCharacters, testing::Values(
    // One character of several code points is one option and one key.
    TypedCase{"FlagIsOneOption", U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EA\U0001F1F8", U"\U0001F1EA\U0001F1F8", 3},
    TypedCase{"SkinToneIsPartOfTheEmoji", U"\U0001F44D\U0001F3FD\U0001F44E\U0001F3FD", U"\U0001F44E\U0001F3FD", 2},
    TypedCase{"KeycapIsOneOption", U"1\uFE0F\u20E32\uFE0F\u20E3", U"2\uFE0F\u20E3", 2},
    TypedCase{"FamilyOfJoinedEmojiIsOneOption", U"\U0001F468\u200D\U0001F469\u200D\U0001F467x", U"x", 2},
    TypedCase{"FamilyTypedWhole", U"\U0001F468\u200D\U0001F469\u200D\U0001F467x", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
    // Canonically equivalent spellings are one character.
    TypedCase{"PrecomposedMatchesDecomposed", U"ea" U"e\u0301", U"\u00E9", 3},
    TypedCase{"DecomposedMatchesDecomposed", U"ea" U"e\u0301", U"e\u0301", 3},
    TypedCase{"DecomposedMatchesPrecomposed", U"\u00E9", U"e\u0301", 1},
    TypedCase{"MarksInEitherOrder", U"x" U"a\u0323\u0302", U"a\u0302\u0323", 2},
    TypedCase{"HangulSyllableMatchesItsJamo", U"\u1112\u1161\u11AB", U"\uD55C", 1},
    TypedCase{"KelvinSignIsK", U"\u212A", U"K", 1},
    // Skin tones and variation selectors set aside where nothing matches exactly.
    TypedCase{"SkinToneOnAPlainEmoji", U"\U0001F44D\U0001F44E", U"\U0001F44E\U0001F3FD", 2},
    TypedCase{"SelectorOnAPlainSymbol", U"\u2714\u2716", U"\u2716\uFE0F", 2},
    TypedCase{"AnotherSkinTone", U"\U0001F44D\U0001F3FD\U0001F44E\U0001F3FD", U"\U0001F44D\U0001F3FF", 1},
    TypedCase{"AnExactMatchWins", U"\U0001F44D\U0001F44D\U0001F3FD", U"\U0001F44D\U0001F3FD", 2},
    TypedCase{"TheFirstFoldedMatchWins", U"\U0001F44D\U0001F3FB\U0001F44D\U0001F3FD", U"\U0001F44D\U0001F3FF", 1},
    TypedCase{"ALoneSkinToneMatchesOnlyItself", U"\U0001F44D", U"\U0001F3FD", NONE},
    // Nothing else is folded.
    TypedCase{"NoCaseFolding", U"\u00C9", U"\u00E9", NONE},
    TypedCase{"NoCompatibilityForms", U"\u00B2", U"2", NONE},
    TypedCase{"ALetterIsNotItsAccentedForm", U"e\u0301", U"e", NONE},
    TypedCase{"AnAccentedLetterIsNotTheLetter", U"e", U"e\u0301", NONE}),
    [](const testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(RunCodePage, AListedCharacterEqualToABaseOneKeepsItsCode)
{
    ListRun run(U"xa\u0300");  // à as a and a grave accent: code page 437's 85h, F11's code
    EXPECT_EQ(run.code_page.byte_of(U"a\u0300"), 0x85);
    EXPECT_EQ(run.code_page.byte_of(U'\u00E0'), 0x85);
    EXPECT_EQ(run.listed, "x\x85");
}

TEST(RunCodePage, EachCharacterOfSeveralCodePointsIsOneByte)
{
    ListRun run(U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7e\u0301");
    ASSERT_EQ(run.listed.size(), 3u);
    EXPECT_EQ((uint8_t)run.listed[2], 0x82) << "é is code page 437's 82h";
    EXPECT_NE(run.listed[0], run.listed[1]);
    EXPECT_EQ(run.code_page.byte_of(U'\U0001F1E9'), -1) << "half a flag is no character of the line";
}

TEST(TailCharacters, BlanksAndQuotesStandAlone)
{
    EXPECT_EQ(chars::tail_characters(U" \u0301\"e\u0301\u0301'\U0001F44D\U0001F3FD"),
              (std::vector<std::u32string>{U" ", U"\u0301", U"\"", U"e\u0301\u0301", U"'", U"\U0001F44D\U0001F3FD"}));
    EXPECT_EQ(chars::tail_characters(U"\u0E31\u0E34\u0E35").size(), 1u) << "a list of marks alone is one character";
}

struct ExpectCase {
    const char *name;
    const char32_t *options;
    const char32_t *typed;
    bool expects_more;
};

class AnswersReadOn : public testing::TestWithParam<ExpectCase> {};

// An answer is read on only where more of it may follow, so that what is typed after it
// stays for the next reader.
TEST_P(AnswersReadOn, WhereMoreOfItIsExpected)
{
    ListRun run(GetParam().options);
    chars::CharacterKeys keys = run.keys(true);
    keys.type(GetParam().typed[0]);
    for (const char32_t *c = GetParam().typed + 1; *c; ++c)
        keys.add(*c);
    ASSERT_TRUE(keys.answers());
    EXPECT_EQ(keys.expects_more(), GetParam().expects_more);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, AnswersReadOn, testing::Values(
    ExpectCase{"AfterAnEmoji", U"\U0001F44D", U"\U0001F44D", true},
    ExpectCase{"AfterHalfAFlag", U"", U"\U0001F1EA", true},
    ExpectCase{"AfterADigitWhenAKeycapIsListed", U"1\uFE0F\u20E3", U"1", true},
    ExpectCase{"AfterALetterWhenItsAccentedFormIsListed", U"e\u00E9", U"e", true},
    ExpectCase{"AfterOneMarkOfAListedLettersTwo", U"\u1EC7", U"\u00EA", true},  // ê, when ệ is listed
    ExpectCase{"NotAfterADigit", U"12", U"1", false},
    ExpectCase{"NotAfterALetter", U"\u043D\u0434", U"\u043D", false}),
    [](const testing::TestParamInfo<ExpectCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(CharacterKeys, AnUnmatchedCharacterJoinsWhatExtendsItLater)
{
    ListRun run(U"\u0915\u093F");  // कि, as an Indic keyboard types it: क, then ि
    chars::CharacterKeys keys = run.keys();
    keys.type(U'\u0915');
    EXPECT_EQ(position_in(run.listed, keys.key()), NONE);
    keys.type(U'\u093F');
    EXPECT_EQ(position_in(run.listed, keys.key()), 1);
    keys.type(U'\u093F');
    EXPECT_EQ(position_in(run.listed, keys.key()), NONE) << "an answer is no longer open";
}

TEST(CharacterKeys, AKeyOfAnotherKindEndsTheCharacter)
{
    ListRun run(U"e\u0301");
    chars::CharacterKeys keys = run.keys();
    keys.type(U'e');
    EXPECT_EQ(position_in(run.listed, keys.key()), NONE);
    keys.close();
    keys.type(U'\u0301');
    EXPECT_EQ(position_in(run.listed, keys.key()), NONE);
}

}  // namespace
