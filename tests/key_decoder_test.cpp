// The terminal's key decoder on characters of several code points, read as the terminal
// front end reads them: a byte at a time, and only while the decoder asks for more. What
// it never asked for stays in the terminal for whatever reads next.
#include <string>

#include <gtest/gtest.h>

#include "host/base_code_page.h"
#include "host/character_keys.h"
#include "host/run_code_page.h"
#include "host/unicode.h"
#include "terminal/key_decoder.h"

namespace {

using Input = term::KeyDecoder::Input;
using Result = term::KeyDecoder::Result;

std::string utf8(std::u32string_view text)
{
    std::string bytes;
    for (char32_t c : text)
        host::append_utf8(bytes, c);
    return bytes;
}

// A prompt's run: its list, and the bytes typed, all waiting in the terminal at once
// unless the test types more later.
struct Prompt {
    explicit Prompt(const char32_t *options)
        : line(std::u32string(U" 5 5 ") + options), code_page(base, line),
          characters(code_page, listed_of(options), false)
    {
        decoder.set_code_page(&code_page);
        decoder.set_characters(&characters);
    }
    std::string listed_of(const char32_t *options)
    {
        code_page.bytes_of(options, &listed);
        return listed;
    }

    // One byte from the terminal, if one is waiting.
    bool take_byte()
    {
        if (terminal.empty())
            return false;
        decoder.feed((uint8_t)terminal[0]);
        terminal.erase(0, 1);
        return true;
    }
    // As the terminal front end reads a key: a byte, then more while the decoder asks.
    bool read_key(vpc::KeyEvent *key)
    {
        if (decoder.empty() && !take_byte())
            return false;
        Input input = Input::Coming;
        for (;;) {
            switch (decoder.next(key, input)) {
            case Result::Key: return true;
            case Result::Nothing: return false;
            case Result::NeedsSequence: input = take_byte() ? Input::Coming : Input::Paused; break;
            case Result::NeedsWaiting: input = take_byte() ? Input::Coming : Input::Idle; break;
            }
        }
    }
    // The position of the first key read that the list holds, 0 for none.
    int answer()
    {
        vpc::KeyEvent key;
        while (read_key(&key)) {
            bool extended = key.character == 0 || key.character == 0xE0;
            size_t at = listed.find((char)(extended ? key.scan : key.character));
            if (key.pair() && at != std::string::npos)
                return (int)at + 1;
        }
        return 0;
    }

    std::string listed;
    std::u32string line;
    host::CodePage437 base;
    host::RunCodePage code_page;
    host::CharacterKeys characters;
    term::KeyDecoder decoder;
    std::string terminal;  // typed, not yet read
};

struct TypedAhead {
    const char *name;
    const char32_t *options;
    const char32_t *typed;  // all at once, as a burst
    int position;
    const char32_t *left;  // what the next reader gets
};

class CharactersTypedAhead : public testing::TestWithParam<TypedAhead> {};

TEST_P(CharactersTypedAhead, AreTakenWholeAndLeaveTheRestAsTyped)
{
    Prompt prompt(GetParam().options);
    prompt.terminal = utf8(GetParam().typed);
    EXPECT_EQ(prompt.answer(), GetParam().position);
    EXPECT_EQ(prompt.terminal, utf8(GetParam().left));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, CharactersTypedAhead, testing::Values(
    // Read on where more of the answer is expected.
    TypedAhead{"TheSpanishFlag", U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EA\U0001F1F8", U"\U0001F1EA\U0001F1F8", 3, U""},
    TypedAhead{"ASkinToneOnAListedEmoji", U"\U0001F44D\U0001F44E", U"\U0001F44E\U0001F3FD", 2, U""},
    TypedAhead{"AKeycap", U"1\uFE0F\u20E32\uFE0F\u20E3", U"2\uFE0F\u20E3", 2, U""},
    TypedAhead{"AFamily", U"\U0001F468\u200D\U0001F469\u200D\U0001F467x", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, U""},
    TypedAhead{"ALetterWithItsAccent", U"ea" U"e\u0301", U"e\u0301", 3, U""},
    // What follows an answer that nothing reads on stays as typed, marks included.
    TypedAhead{"ADigitThenAWord", U"12", U"1bob\n", 1, U"bob\n"},
    TypedAhead{"ALetterThenAWord", U"\u043D\u0434", U"\u043D\u043F\u0440\u0438\u0432\u0435\u0442", 1, U"\u043F\u0440\u0438\u0432\u0435\u0442"},
    TypedAhead{"AMarkAfterAnAnswer", U"a", U"a\u0301", 1, U"\u0301"},
    TypedAhead{"AnExtendedKeyIsNeverReadOn", U"H", U"\x1b[A\x1b[B", 1, U"\x1b[B"},
    // Where an answer is read on, the one character after it that does not extend it goes
    // with it, whole; nothing beyond it.
    TypedAhead{"TheCharacterAfterAReadOnAnswer", U"e\u00E9", U"ebob\n", 1, U"ob\n"},
    TypedAhead{"AWholeCharacterAfterAnEmoji", U"\U0001F44D", U"\U0001F44D\U0001F1EA\U0001F1F8x", 1, U"x"},
    TypedAhead{"AKeyAfterAnEmoji", U"\U0001F44D", U"\U0001F44D\x1b[Ax", 1, U"x"},
    // A character that matches nothing takes what extends it, and the next is a key.
    TypedAhead{"HalfAFlagListedIsNotTheFlag", U"\U0001F1EAx", U"\U0001F1EA\U0001F1F8x", 2, U""},
    TypedAhead{"ALoneMarkThenAListedKey", U"x", U"\u0301x", 1, U""}),
    [](const testing::TestParamInfo<TypedAhead> &info) { return std::string(info.param.name); });
// clang-format on

TEST(CharactersTypedKeyByKey, JoinWhatTheyExtend)
{
    Prompt prompt(U"\u0915\u093F");  // कि, as an Indic keyboard types it: क, then ि
    prompt.terminal = utf8(U"\u0915");
    EXPECT_EQ(prompt.answer(), 0);
    prompt.terminal = utf8(U"\u093F");
    EXPECT_EQ(prompt.answer(), 1);
}

TEST(CharactersTypedKeyByKey, AnAnswerWaitsForNoMore)
{
    Prompt prompt(U"e\u00E9");
    prompt.terminal = "e";
    EXPECT_EQ(prompt.answer(), 1) << "more of it might come, but none is waiting";
}

TEST(BytesThatMakeNoCharacter, EndAWaitForAnyKey)
{
    for (const char *typed : {"\xe4", "\xff", "\xf0\x9f"}) {
        Prompt prompt(U"");
        host::CharacterKeys any_key(prompt.code_page, "", true);
        prompt.decoder.set_characters(&any_key);
        prompt.terminal = typed;
        vpc::KeyEvent key;
        EXPECT_TRUE(prompt.read_key(&key)) << "typed " << typed;
    }
}

}  // namespace
