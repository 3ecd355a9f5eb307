// The code page of a run, on command lines the test builds, over code page 437 from the
// table and 850 and 866 from glibc's iconv, as the Windows console's stand-ins.
#include <bitset>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/run_code_page.h"
#include "host/unicode.h"
#include "tests/iconv_code_page.h"

namespace {

using host::RunCodePage;
using vpc::KeyEvent;
using vpc::KeyPress;
using vpc::PcKey;

std::unique_ptr<host::BaseCodePage> base_of(unsigned number)
{
    if (number == 437)
        return std::make_unique<host::CodePage437>();
    return std::make_unique<IconvCodePage>(number);
}

std::u32string run_of(char32_t first, size_t count)
{
    std::u32string text;
    for (size_t i = 0; i < count; ++i)
        text += (char32_t)(first + i);
    return text;
}

const std::u32string CYRILLIC_121 = run_of(U'\u0400', 121);  // the Cyrillic block's first 121 letters
const std::u32string CJK_121 = run_of(U'\u4E00', 121);

// Every key press the keyboard makes: each key, character or not, with every modifier, on
// the keypad or not.
std::vector<KeyPress> every_key_press()
{
    std::vector<KeyPress> presses;
    for (int key = 0; key < 256; ++key)
        for (uint8_t modifiers = 0; modifiers < 8; ++modifiers)
            for (bool keypad : {false, true})
                for (int c = 0; c < ((PcKey)key == PcKey::Character ? 256 : 1); ++c)
                    presses.push_back(KeyPress{(PcKey)key, (uint8_t)c, modifiers, keypad});
    return presses;
}

bool extended(KeyEvent k) { return (k.character == 0 || k.character == 0xE0) && k.scan != 0; }

// The byte the core compares with the list for a keystroke: the scan code of an extended
// key, else the character. 0 matches no list.
uint8_t compared_byte(KeyEvent k) { return extended(k) ? k.scan : k.character; }

// The codes from 80h that some extended key reports, as the keyboard BIOS gives them.
std::set<int> extended_codes()
{
    std::set<int> codes;
    for (const KeyPress &press : every_key_press()) {
        KeyEvent k;
        if (vpc::bios_keystroke(press, &k) && extended(k) && k.scan >= 0x80)
            codes.insert(k.scan);
    }
    return codes;
}

int base_code(const host::BaseCodePage &base, char32_t c)
{
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (base.character_of((uint8_t)byte) == (uint32_t)c)
            return byte;
    return -1;
}

TEST(BaseCodePage, TheTableOf437IsIconvs)
{
    host::CodePage437 table;
    IconvCodePage iconv(437);
    for (int byte = 0x80; byte < 0x100; ++byte)
        EXPECT_EQ(table.character_of((uint8_t)byte), iconv.character_of((uint8_t)byte)) << "byte " << byte;
}

// A command line holding the whole base: each of its characters keeps its byte.
class EveryBaseCharacter : public testing::TestWithParam<unsigned> {};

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

INSTANTIATE_TEST_SUITE_P(CodePages, EveryBaseCharacter, testing::Values(437u, 850u, 866u));

struct ListCase {
    const char *name;
    unsigned base;
    std::u32string line;  // the whole command line
};
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

// For any command line: every character has a byte; a base character its base code, any
// other its own one from 80h, shared with no other character of the line; and a key
// matches only its own character, or, for an extended key, a base character whose code is
// its scan code, as on DOS.
class RunCodePages : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override
    {
        base = base_of(GetParam().base);
        run = std::make_unique<RunCodePage>(*base, GetParam().line);
        for (char32_t c : GetParam().line)
            listed[c] = run->byte_of(c);
    }

    std::unique_ptr<host::BaseCodePage> base;
    std::unique_ptr<RunCodePage> run;
    std::map<char32_t, int> listed;  // each character of the line and its byte
};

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
        EXPECT_TRUE(fresh) << "U+" << std::hex << (uint32_t)c << " and U+" << (uint32_t)other->second
                           << " share byte " << byte;
    }
    std::string bytes;
    ASSERT_TRUE(run->bytes_of(GetParam().line, &bytes));
    EXPECT_EQ(bytes.size(), GetParam().line.size());
}

TEST_P(RunCodePages, MatchATypedCharacterOnlyToItself)
{
    std::vector<char32_t> typed = {U'y', U'5', U'€', U'ж', U'β', U'日', (char32_t)0x50F4, U'👍', U'☺',
                                   (char32_t)host::NO_CODE_POINT};
    for (int byte = 0x80; byte < 0x100; ++byte)
        typed.push_back((char32_t)base->character_of((uint8_t)byte));
    for (auto [c, byte] : listed)
        typed.push_back(c);
    for (char32_t c : typed) {
        KeyPress press = run->key_of(c);
        bool own = c < 0x80 || listed.count(c);
        ASSERT_EQ(press.key, own ? PcKey::Character : PcKey::Unmatched) << "U+" << std::hex << (uint32_t)c;
        KeyEvent k;
        if (!run->keystroke_of(press, &k))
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
        ASSERT_TRUE(run->keystroke_of(press, &k));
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

const std::u32string TAIL = U" 5 5 ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, RunCodePages, testing::Values(
    ListCase{"Ascii", 437, TAIL + U"yn"},
    ListCase{"GreekPartlyIn437", 437, TAIL + U"αβγ"},
    ListCase{"CyrillicBeyond437", 437, TAIL + U"дн"},
    ListCase{"CyrillicIn866", 866, TAIL + U"дн"},
    ListCase{"AccentBeyond866", 866, TAIL + U"éдн"},
    ListCase{"Cjk", 437, TAIL + U"日本語"},
    ListCase{"Emoji", 437, TAIL + U"👍👎"},
    ListCase{"RepeatedCharacters", 437, TAIL + U"日日ββ"},
    ListCase{"Latin1In850", 850, TAIL + U"øæÿ日"},
    ListCase{"Cyrillic121Beyond437", 437, TAIL + CYRILLIC_121},
    ListCase{"Cyrillic121In866", 866, TAIL + CYRILLIC_121},
    ListCase{"Cyrillic121In850", 850, TAIL + CYRILLIC_121},
    ListCase{"Cjk121AndBaseCharacters", 437, CJK_121 + U"àÇüé\u00A0"},
    ListCase{"Cjk121AndBaseCharactersIn850", 850, CJK_121 + U"øàÇü\u00A0"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

// The run's table of extended keys' codes is what the BIOS's translation of every key gives.
TEST(RunCodePage, KnowsTheCodeOfEveryExtendedKey)
{
    std::bitset<128> reported;
    for (int code : extended_codes())
        reported.set(code - 0x80);
    EXPECT_EQ(host::extended_key_codes(), reported);
}

TEST(RunCodePage, KeepsTheExtendedKeysWhileCodesRemain)
{
    host::CodePage437 cp437;
    for (const std::u32string &list : {std::u32string(U"дн"), std::u32string(U"日本語👍")}) {
        RunCodePage run(cp437, TAIL + list);
        for (int code : extended_codes())
            EXPECT_FALSE(run.given_away(KeyEvent{(uint8_t)code, 0x00})) << std::hex << code;
    }
}

TEST(RunCodePage, GivesAwayExtendedKeysWhenTheListNeedsTheirCodes)
{
    host::CodePage437 cp437;
    RunCodePage run(cp437, CJK_121 + U"àÇüé\u00A0");
    KeyEvent k;
    ASSERT_TRUE(run.keystroke_of(vpc::key_press(PcKey::F11), &k));
    EXPECT_EQ(k.pair(), 0x8500) << "F11 still matches à, whose code it is";
    EXPECT_EQ(run.byte_of(U'à'), 0x85);
    int given = 0;
    for (int code : extended_codes())
        given += run.given_away(KeyEvent{(uint8_t)code, 0x00});
    EXPECT_GT(given, 0);
}

TEST(RunCodePage, KeepsAltLeftOnTheByteOfItsBaseCharacter)
{
    IconvCodePage cp850(850);
    RunCodePage run(cp850, TAIL + U"ø日");
    EXPECT_EQ(run.byte_of(U'ø'), 0x9B);
    KeyEvent k;
    ASSERT_TRUE(run.keystroke_of(vpc::key_press(PcKey::Left, vpc::HELD_ALT), &k));
    EXPECT_EQ(compared_byte(k), 0x9B) << "Alt+Left matches ø, as on DOS under code page 850";
}

TEST(RunCodePage, LeavesCharactersPastTheLastFreeCodeWithout)
{
    host::CodePage437 cp437;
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

// A base with holes: those bytes show no character and give no code away to one.
class HalfCodePage : public host::BaseCodePage {
public:
    uint32_t character_of(uint8_t byte) const override { return byte < 0xC0 ? 0x0410 + byte - 0x80 : host::NO_CODE_POINT; }
};

TEST(RunCodePage, ShowsTheBasesGlyphs)
{
    RunCodePage pc(host::CodePage437(), U"");
    EXPECT_EQ(pc.glyph_of(0x00), 0x20u);
    EXPECT_EQ(pc.glyph_of(0x01), 0x263Au);
    EXPECT_EQ(pc.glyph_of('A'), (uint32_t)'A');
    EXPECT_EQ(pc.glyph_of(0x7F), 0x2302u);
    EXPECT_EQ(pc.glyph_of(0x85), (uint32_t)U'à');
    RunCodePage cyrillic(*base_of(866), U"");
    EXPECT_EQ(cyrillic.glyph_of(0xA4), (uint32_t)U'д');
    EXPECT_EQ(cyrillic.glyph_of(0x01), 0x263Au);
    RunCodePage half(HalfCodePage(), U"Б日");
    EXPECT_EQ(half.glyph_of(0x81), (uint32_t)U'Б');
    EXPECT_EQ(half.glyph_of(0xC1), 0xFFFDu);
    EXPECT_EQ(half.byte_of(U'Б'), 0x81);
    EXPECT_GE(half.byte_of(U'日'), 0x80);
}

struct Utf8Case {
    const char *name;
    std::string text;
    std::u32string characters;
    size_t bad_at = std::string::npos;  // npos: the text is UTF-8
};
void PrintTo(const Utf8Case &c, std::ostream *os) { *os << c.name; }

class Utf8Texts : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Texts, DecodeToCodePoints)
{
    std::u32string out;
    size_t bad_at = std::string::npos;
    bool decoded = host::utf8_code_points(GetParam().text, &out, &bad_at);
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
    const char *name;
    std::u16string text;
    std::u32string characters;
    size_t bad_at = std::string::npos;  // npos: the text is UTF-16
};
void PrintTo(const Utf16Case &c, std::ostream *os) { *os << c.name; }

class Utf16Texts : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Texts, DecodeToCodePoints)
{
    std::u32string out;
    size_t bad_at = std::string::npos;
    bool decoded = host::utf16_code_points(GetParam().text, &out, &bad_at);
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
    for (char32_t c : {U'y', U'д', U'\uFFFD', U'👍', U'\U0010FFFF'}) {
        char16_t units[2];
        size_t count = host::to_utf16(c, units);
        EXPECT_EQ(count, c > 0xFFFF ? 2u : 1u);
        std::u32string back;
        size_t bad_at = 0;
        ASSERT_TRUE(host::utf16_code_points(std::u16string_view(units, count), &back, &bad_at));
        EXPECT_EQ(back, std::u32string(1, c));
    }
}

// Units one key record at a time: what each gives.
std::vector<uint32_t> joined(const std::u16string &units)
{
    host::Utf16Joiner joiner;
    std::vector<uint32_t> characters;
    for (char16_t unit : units) {
        uint32_t out[2];
        size_t count = joiner.take(unit, out);
        characters.insert(characters.end(), out, out + count);
    }
    return characters;
}

TEST(Utf16KeyRecords, JoinASurrogatePairIntoOneCharacter)
{
    const uint32_t LONE = host::NO_CODE_POINT;
    EXPECT_EQ(joined(u"👍"), (std::vector<uint32_t>{0x1F44D}));
    EXPECT_EQ(joined(u"a👍b"), (std::vector<uint32_t>{'a', 0x1F44D, 'b'}));
    EXPECT_EQ(joined(u"\xD83D" "a"), (std::vector<uint32_t>{LONE, 'a'})) << "the character after a lone high one stays";
    EXPECT_EQ(joined(u"\xD83D\xD83D\xDC4D"), (std::vector<uint32_t>{LONE, 0x1F44D}));
    EXPECT_EQ(joined(u"\xDC4D" "a"), (std::vector<uint32_t>{LONE, 'a'}));
    EXPECT_EQ(joined(u"\xD83D"), (std::vector<uint32_t>{})) << "a high surrogate waits for its pair";
    host::CodePage437 cp437;
    EXPECT_EQ(RunCodePage(cp437, U"👍").key_of(LONE).key, PcKey::Unmatched);
}

}  // namespace
