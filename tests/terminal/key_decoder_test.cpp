// The terminal's key decoder: the keys of each terminal family, a position report among
// them, and characters of several code points, read as the terminal front end reads them: a
// byte at a time, and only while the decoder asks for more. What it never asked for stays in
// the terminal for whatever reads next.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base_code_page.h"
#include "characters/character_keys.h"
#include "characters/run_code_page.h"
#include "characters/unicode.h"
#include "terminal/key_decoder.h"

namespace {

std::string utf8(std::u32string_view text)
{
    std::string bytes;
    for (char32_t c : text)
        chars::append_utf8(bytes, c);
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
        return decoder.read_one_key(key, [this](int) { return take_byte(); });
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
    chars::CodePage437 base;
    chars::RunCodePage code_page;
    chars::CharacterKeys characters;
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
    // Marks in another order than the canonical one: ê, then a dot below, is ệ.
    TypedAhead{"MarksInAnotherOrder", U"\u00EA\u1EC7", U"\u00EA\u0323", 2, U""},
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

// Bytes as they come in time: pieces, each after a gap, read as the terminal front end reads
// them. A wait of `ms` for a byte sees the next piece only where its gap is within `ms`; a
// wait that sees none lets that much of the gap pass. Each read waits as the prompt's
// does, up to a second.
struct TimedPrompt {
    struct Piece {
        int gap_ms;
        std::string bytes;
    };
    explicit TimedPrompt(const char32_t *options, std::vector<Piece> pieces) : prompt(options), pieces(pieces) {}

    bool take_byte(int ms)
    {
        while (!pieces.empty() && pieces[0].bytes.empty())
            pieces.erase(pieces.begin());
        if (pieces.empty())
            return false;
        if (pieces[0].gap_ms > ms) {
            pieces[0].gap_ms -= ms;
            return false;
        }
        pieces[0].gap_ms = 0;
        prompt.decoder.feed((uint8_t)pieces[0].bytes[0]);
        pieces[0].bytes.erase(0, 1);
        return true;
    }
    // The position of the first key that the list holds, 0 for none, reading until no piece
    // is left to come.
    int answer()
    {
        for (int reads = 0; reads < 100; ++reads) {
            if (prompt.decoder.empty() && !take_byte(1000)) {
                if (pieces.empty())
                    return 0;
                continue;  // a second passed with nothing
            }
            vpc::KeyEvent key;
            if (!prompt.decoder.read_one_key(&key, [this](int ms) { return take_byte(ms); }, 1000))
                continue;
            bool extended = key.character == 0 || key.character == 0xE0;
            size_t at = prompt.listed.find((char)(extended ? key.scan : key.character));
            if (key.pair() && at != std::string::npos)
                return (int)at + 1;
        }
        return -1;  // no end: a fault
    }
    // What the next reader gets: the bytes not yet read.
    std::string left() const
    {
        std::string rest;
        for (const Piece &piece : pieces)
            rest += piece.bytes;
        return rest;
    }

    Prompt prompt;
    std::vector<Piece> pieces;
};

struct TimedCase {
    const char *name;
    const char32_t *options;
    std::vector<TimedPrompt::Piece> pieces;
    int position;
    const char *left;  // what the next reader gets
};

class BytesInTime : public testing::TestWithParam<TimedCase> {};

TEST_P(BytesInTime, AnswerAndLeaveTheRestAsTyped)
{
    TimedPrompt timed(GetParam().options, GetParam().pieces);
    EXPECT_EQ(timed.answer(), GetParam().position);
    EXPECT_EQ(timed.left(), GetParam().left);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gaps, BytesInTime, testing::Values(
    // An emoji picker types a code point at a time, some 12 ms apart: an answer that may go
    // on waits 50 ms for what extends it.
    TimedCase{"ASkinToneOnlyAnExactMatchTells", U"\U0001F44E\U0001F3FD\U0001F44E\U0001F3FF", {{0, "\xf0\x9f\x91\x8e"}, {12, "\xf0\x9f\x8f\xbf"}, {300, "bob"}}, 2, "bob"},
    TimedCase{"ASelectorAfterASymbol", U"\u2764\u2764\uFE0F", {{0, "\xe2\x9d\xa4"}, {12, "\xef\xb8\x8f"}, {300, "bob"}}, 2, "bob"},
    TimedCase{"ASkinToneOnAPlainEmoji", U"\U0001F44D\U0001F44E", {{0, "\xf0\x9f\x91\x8e"}, {12, "\xf0\x9f\x8f\xbd"}, {300, "bob"}}, 2, "bob"},
    // Later than that moment, what comes is the next reader's.
    TimedCase{"AnAccentLaterThanTheMoment", U"e\u00E9", {{0, "e"}, {100, "\xcc\x81"}}, 1, "\xcc\x81"},
    // A started UTF-8 sequence waits for its other bytes however late they come.
    TimedCase{"ALetterSplitByASlowLink", U"x\u00E9", {{0, "\xc3"}, {500, "\xa9"}, {300, "bob"}}, 2, "bob"},
    TimedCase{"AnIdeographSplitByASlowLink", U"\u65E5\u672C", {{0, "\xe6\x97"}, {900, "\xa5"}}, 1, ""},
    TimedCase{"AnAccentSplitByASlowLink", U"e\u00E9", {{0, "e\xcc"}, {100, "\x81"}, {300, "bob"}}, 2, "bob"},
    // The rest of an escape sequence comes within 30 ms, or the ESC was Escape.
    TimedCase{"AnArrowInTime", U"H", {{0, "\x1b"}, {10, "[A"}}, 1, ""},
    TimedCase{"EscapeThenBracketAndA", U"\x1b", {{0, "\x1b"}, {40, "[A"}}, 1, "[A"}),
    [](const testing::TestParamInfo<TimedCase> &info) { return std::string(info.param.name); });
// clang-format on

// A character is cut after its 32nd code point: pasted selectors beyond it are no part of
// the answer, and reading stops there (the one after is taken with the answer).
TEST(CharactersTypedAhead, AVeryLongCharacterIsCut)
{
    Prompt prompt(U"\U0001F44D");
    prompt.terminal = utf8(U"\U0001F44D" + std::u32string(700, U'\uFE0F'));
    EXPECT_EQ(prompt.answer(), 1);
    EXPECT_EQ(prompt.terminal, utf8(std::u32string(700 - 31 - 1, U'\uFE0F')));
}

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

// A byte that is no character, or a sequence that a byte which cannot continue it breaks,
// is a key that matches nothing. The breaking byte has been read: where that key ends the
// wait, it goes with it, and where it starts a sequence of its own, the whole of that, so
// that no continuation byte is left for the next reader.
TEST(BytesThatMakeNoCharacter, EndAWaitForAnyKey)
{
    struct Case {
        const char *typed, *left;
    };
    // clang-format off
    for (Case c : {Case{"\xff" "b", "b"}, Case{"\xe4" "b", ""}, Case{"\xf0\x9f" "b", ""},
                   Case{"\xe4\xc3\xa9" "b", "b"}, Case{"\xe4\xf0\x9f\x91\x8d" "b", "b"}}) {
        // clang-format on
        Prompt prompt(U"");
        chars::CharacterKeys any_key(prompt.code_page, "", true);
        prompt.decoder.set_characters(&any_key);
        prompt.terminal = c.typed;
        vpc::KeyEvent key;
        EXPECT_TRUE(prompt.read_key(&key)) << "typed " << c.typed;
        EXPECT_EQ(prompt.terminal, c.left) << "typed " << c.typed;
    }
}

// A started UTF-8 sequence waits for its continuation bytes, however late: its lead byte
// promises them. With a list, the byte that breaks a sequence is decoded afresh.
TEST(BytesThatMakeNoCharacter, AStartedSequenceIsFinished)
{
    Prompt prompt(U"x\u00e9");
    prompt.terminal = "\xc3";
    EXPECT_EQ(prompt.answer(), 0) << "nothing yet";
    prompt.terminal = "\xa9";
    EXPECT_EQ(prompt.answer(), 2) << "é, its second byte come late";

    Prompt broken(U"x\u00e9");
    broken.terminal = "\xe4\xc3\xa9";
    EXPECT_EQ(broken.answer(), 2) << "the lead byte that broke E4h's sequence starts é";
}

using vpc::KeyEvent;

// The keys of each terminal family, as their bytes come.
struct KeyBytes {
    const char *name;
    std::string bytes;
    std::vector<uint16_t> pairs;   // scan code and character of each key
    const char *family = "Xterm";  // the terminals that send these bytes
};

void feed(term::KeyDecoder &decoder, std::string_view bytes)
{
    for (char b : bytes)
        decoder.feed((uint8_t)b);
}

class KeyDecoding : public testing::TestWithParam<KeyBytes> {};

// The characters on the command line of the decoder's run, beyond ASCII.
const char32_t LISTED[] = U" 1 1 \u00e9\u00c7\U0001F44D";

TEST_P(KeyDecoding, GivesEnhancedKeyboardPairs)
{
    chars::CodePage437 base;
    chars::RunCodePage code_page(base, LISTED);
    term::KeyDecoder decoder;
    decoder.set_code_page(&code_page);
    feed(decoder, GetParam().bytes);
    std::vector<uint16_t> pairs;
    KeyEvent key;
    while (decoder.next(&key, true))
        pairs.push_back(key.pair());
    EXPECT_EQ(pairs, GetParam().pairs);
    EXPECT_TRUE(decoder.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Terminals, KeyDecoding, testing::Values(
    KeyBytes{.name = "Letters", .bytes = "aY", .pairs = {0x1E61, 0x1559}},
    KeyBytes{.name = "EnterTabEscape", .bytes = "\r\t\x1b", .pairs = {0x1C0D, 0x0F09, 0x011B}},
    KeyBytes{.name = "EscapeEscape", .bytes = "\x1b\x1b", .pairs = {0x011B, 0x011B}},
    KeyBytes{.name = "Backspaces", .bytes = "\x7f\b", .pairs = {0x0E08, 0x0E08}},
    KeyBytes{.name = "CtrlC", .bytes = "\x03", .pairs = {0x2E03}},
    KeyBytes{.name = "XtermArrows", .bytes = "\x1b[A\x1b[B\x1b[C\x1b[D", .pairs = {0x48E0, 0x50E0, 0x4DE0, 0x4BE0}},
    KeyBytes{.name = "ApplicationArrows", .bytes = "\x1bOA\x1bOD", .pairs = {0x48E0, 0x4BE0}},
    KeyBytes{.name = "ShiftedArrowIsTheArrow", .bytes = "\x1b[1;2A", .pairs = {0x48E0}},
    KeyBytes{.name = "EditingKeys", .bytes = "\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[1~\x1b[4~\x1b[H\x1b[F", .pairs = {0x52E0, 0x53E0, 0x49E0, 0x51E0, 0x47E0, 0x4FE0, 0x47E0, 0x4FE0}},
    KeyBytes{.name = "XtermF1ToF4", .bytes = "\x1bOP\x1bOQ\x1bOR\x1bOS", .pairs = {0x3B00, 0x3C00, 0x3D00, 0x3E00}},
    KeyBytes{.name = "FunctionKeysWithTilde", .bytes = "\x1b[11~\x1b[15~\x1b[21~\x1b[23~\x1b[24~", .pairs = {0x3B00, 0x3F00, 0x4400, 0x8500, 0x8600}},
    KeyBytes{.name = "LinuxConsoleF1F5", .bytes = "\x1b[[A\x1b[[E", .pairs = {0x3B00, 0x3F00}},
    KeyBytes{.name = "AltLetter", .bytes = "\x1bx", .pairs = {0x2D00}},
    KeyBytes{.name = "UnknownSequenceDropped", .bytes = "\x1b[99~q", .pairs = {0x1071}},
    KeyBytes{.name = "ListedCharactersKeepTheirCodePage437Bytes", .bytes = "\xc3\xa9\xc3\x87", .pairs = {0x0082, 0x0080}},
    KeyBytes{.name = "AListedCharacterBeyond437GetsAFreeByte", .bytes = "\xf0\x9f\x91\x8d", .pairs = {0x008F}},
    // Bytes that make no character are keys that match nothing: they end a wait for any key.
    KeyBytes{.name = "AStrayLeadByteLeavesTheKeyAfterIt", .bytes = "\xe9" "a", .pairs = {0x0000, 0x1E61}},
    KeyBytes{.name = "ACutShortEmojiLeavesTheKeyAfterIt", .bytes = "\xf0\x9f" "b", .pairs = {0x0000, 0x0000, 0x3062}},
    KeyBytes{.name = "AltWithAListedCharacterIsNoKey", .bytes = "\x1b\xc3\xa9" "a", .pairs = {0x1E61}},
    KeyBytes{.name = "AltWithAnUnlistedCharacterMatchesNothing", .bytes = "\x1b\xd0\xb4", .pairs = {0x0000}},
    KeyBytes{.name = "EscapeBeforeAStrayByteIsEscape", .bytes = "\x1b\xff" "a", .pairs = {0x011B, 0x0000, 0x1E61}},
    KeyBytes{.name = "UnlistedCharactersMatchNothing", .bytes = "\xe2\x82\xac\xd0\xb4\xc3\xa0" "a", .pairs = {0x0000, 0x0000, 0x0000, 0x1E61}},
    KeyBytes{.name = "ShiftCtrlAltF1", .bytes = "\x1b[1;2P\x1b[1;5P\x1b[1;3P\x1b[1;7P", .pairs = {0x5400, 0x5E00, 0x6800, 0x6800}},
    KeyBytes{.name = "ShiftF3IsNoReportWhenNoneIsAsked", .bytes = "\x1b[1;2R", .pairs = {0x5600}},
    KeyBytes{.name = "ShiftCtrlAltF10", .bytes = "\x1b[21;2~\x1b[21;5~\x1b[21;3~", .pairs = {0x5D00, 0x6700, 0x7100}},
    KeyBytes{.name = "ShiftCtrlAltF11F12", .bytes = "\x1b[23;2~\x1b[24;2~\x1b[23;5~\x1b[24;5~\x1b[23;3~\x1b[24;3~", .pairs = {0x8700, 0x8800, 0x8900, 0x8A00, 0x8B00, 0x8C00}},
    KeyBytes{.name = "CtrlLeftRightEndPgDnHomePgUp", .bytes = "\x1b[1;5D\x1b[1;5C\x1b[1;5F\x1b[6;5~\x1b[1;5H\x1b[5;5~", .pairs = {0x73E0, 0x74E0, 0x75E0, 0x76E0, 0x77E0, 0x84E0}},
    KeyBytes{.name = "CtrlUpDownInsDel", .bytes = "\x1b[1;5A\x1b[1;5B\x1b[2;5~\x1b[3;5~", .pairs = {0x8DE0, 0x91E0, 0x92E0, 0x93E0}},
    KeyBytes{.name = "AltEditingKeys", .bytes = "\x1b[1;3H\x1b[1;3A\x1b[5;3~\x1b[1;3D\x1b[1;3C\x1b[1;3F\x1b[1;3B\x1b[6;3~\x1b[2;3~\x1b[3;3~", .pairs = {0x9700, 0x9800, 0x9900, 0x9B00, 0x9D00, 0x9F00, 0xA000, 0xA100, 0xA200, 0xA300}},
    KeyBytes{.name = "AltDigitRow", .bytes = "\x1b" "1\x1b" "9\x1b" "0\x1b-\x1b=", .pairs = {0x7800, 0x8000, 0x8100, 0x8200, 0x8300}},
    KeyBytes{.name = "InvalidUtf8", .bytes = "\xff" "a", .pairs = {0x0000, 0x1E61}},
    KeyBytes{.name = "KeypadApplicationMode", .bytes = "\x1bOM\x1bOj\x1bOk\x1bOm\x1bOo", .pairs = {0xE00D, 0x372A, 0x4E2B, 0x4A2D, 0xE02F}},
    KeyBytes{.name = "HomeEndF1ToF4", .bytes = "\x1b[1~\x1b[4~\x1b[11~\x1b[14~", .pairs = {0x47E0, 0x4FE0, 0x3B00, 0x3E00}, .family = "Vt220"},
    KeyBytes{.name = "F1ToF5", .bytes = "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", .pairs = {0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00}, .family = "LinuxConsole"},
    KeyBytes{.name = "ShiftF3ToF10", .bytes = "\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[34~", .pairs = {0x5600, 0x5700, 0x5800, 0x5900, 0x5A00, 0x5D00}, .family = "LinuxConsole"},
    KeyBytes{.name = "ShiftF1IsTheBytesOfF11", .bytes = "\x1b[23~\x1b[24~", .pairs = {0x8500, 0x8600}, .family = "LinuxConsole"},
    KeyBytes{.name = "CtrlArrows", .bytes = "\x1bOa\x1bOb\x1bOc\x1bOd", .pairs = {0x8DE0, 0x91E0, 0x74E0, 0x73E0}, .family = "Rxvt"},
    KeyBytes{.name = "ShiftArrows", .bytes = "\x1b[a\x1b[b\x1b[c\x1b[d", .pairs = {0x48E0, 0x50E0, 0x4DE0, 0x4BE0}, .family = "Rxvt"},
    KeyBytes{.name = "HomeEnd", .bytes = "\x1b[7~\x1b[8~", .pairs = {0x47E0, 0x4FE0}, .family = "Rxvt"},
    KeyBytes{.name = "CtrlHomeEndPgUp", .bytes = "\x1b[7^\x1b[8^\x1b[5^", .pairs = {0x77E0, 0x75E0, 0x84E0}, .family = "Rxvt"},
    KeyBytes{.name = "ShiftHomeDelete", .bytes = "\x1b[7$\x1b[3$", .pairs = {0x47E0, 0x53E0}, .family = "Rxvt"},
    KeyBytes{.name = "CtrlF1ShiftF11CtrlShiftF1", .bytes = "\x1b[11^\x1b[23$\x1b[11@", .pairs = {0x5E00, 0x8700, 0x5E00}, .family = "Rxvt"},
    KeyBytes{.name = "ShiftF5", .bytes = "\x1b[28~", .pairs = {0x5800}, .family = "Rxvt"},
    KeyBytes{.name = "CtrlShiftF3IsCtrlF3", .bytes = "\x1b[25^", .pairs = {0x6000}, .family = "Rxvt"},
    KeyBytes{.name = "DeleteIsNoF1", .bytes = "\x1b[P\x1bOP\x1b[1;2P", .pairs = {0x53E0, 0x3B00, 0x5400}, .family = "St"},
    KeyBytes{.name = "InsertDeleteShiftCtrl", .bytes = "\x1b[4h\x1b[4l\x1b[L\x1b[P\x1b[2K\x1b[M", .pairs = {0x52E0, 0x52E0, 0x92E0, 0x53E0, 0x53E0, 0x93E0}, .family = "St"},
    KeyBytes{.name = "ShiftHomeShiftEndCtrlEnd", .bytes = "\x1b[2J\x1b[K\x1b[J", .pairs = {0x47E0, 0x4FE0, 0x75E0}, .family = "St"},
    KeyBytes{.name = "EditingCommandsWithOtherNumbersAreNoKeys", .bytes = "\x1b[3h\x1b[1K\x1b[?4h" "a", .pairs = {0x1E61}, .family = "St"}),
    [](const auto &info) { return std::string(info.param.family) + info.param.name; });
// clang-format on

// In a terminal of a one-byte character set each byte is a character, whole: the bytes after
// it are the next reader's, even where UTF-8 would take E9h for the start of a sequence.
TEST(KeyDecoding, ReadsCharactersInTheTerminalsCharacterSet)
{
    struct Case {
        const char *codeset;
        const char32_t *options;
        const char *typed;
        int position;
        const char *left;
    };
    for (Case c : {Case{"ISO-8859-1", U"a\u00e9",
                        "\xe9"
                        "bob",
                        2, "bob"},
                   Case{"KOI8-R", U"\u0434\u043d",
                        "\xce"
                        "b",
                        2, "b"},
                   Case{"CP1252", U"x\u20ac", "\x81\x80", 2, ""}}) {
        Prompt prompt(c.options);
        prompt.decoder.set_character_set(term::CharacterSet::named(c.codeset));
        prompt.terminal = c.typed;
        EXPECT_EQ(prompt.answer(), c.position) << c.codeset;
        EXPECT_EQ(prompt.terminal, c.left) << c.codeset;
    }
}

// With the terminal's CR to NL on, Enter comes as NL; off, NL is Ctrl+J.
TEST(KeyDecoding, NewlineIsEnterWhenTheTerminalTurnsCrIntoIt)
{
    for (bool translated : {true, false}) {
        term::KeyDecoder decoder;
        decoder.set_newline_is_enter(translated);
        feed(decoder, "\n\x1b\n\r");
        std::vector<uint16_t> pairs;
        KeyEvent key;
        while (decoder.next(&key, true))
            pairs.push_back(key.pair());
        std::vector<uint16_t> wanted = {0x1C0D, 0x1C00, 0x1C0D};  // Enter, Alt+Enter, Enter
        if (!translated)
            wanted = {0x240A, 0x2400, 0x1C0D};  // Ctrl+J, Alt+J, Enter
        EXPECT_EQ(pairs, wanted) << translated;
    }
}

TEST(KeyDecoding, WaitsForTheRestOfASequenceUnlessInputPaused)
{
    term::KeyDecoder decoder;
    KeyEvent key;
    feed(decoder, "\x1b");
    EXPECT_FALSE(decoder.next(&key, false));
    feed(decoder, "[A");
    ASSERT_TRUE(decoder.next(&key, false));
    EXPECT_EQ(key.pair(), 0x48E0);
    feed(decoder, "\x1b");
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x011B);
}

// After a position query, its answer is never a key, whether it comes first, among keys or
// late; with no query outstanding the same bytes are Ctrl+F3.
TEST(KeyDecoding, TakesTheAnswerToAPositionQueryAsAReport)
{
    term::KeyDecoder decoder;
    KeyEvent key;
    unsigned row = 0, col = 0;
    decoder.expect_report();
    feed(decoder, "y\x1b[1;5Rn");
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x1579);
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x316E) << "the report was skipped";
    ASSERT_TRUE(decoder.take_report(&row, &col));
    EXPECT_EQ(row, 0u);
    EXPECT_EQ(col, 4u);
    EXPECT_FALSE(decoder.report_expected());
    feed(decoder, "\x1b[1;5R");
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x6000) << "Ctrl+F3";

    decoder.expect_report();
    feed(decoder, "a\x1b[12;34Rb");
    ASSERT_TRUE(decoder.find_report());
    ASSERT_TRUE(decoder.take_report(&row, &col));
    EXPECT_EQ(row, 11u);
    EXPECT_EQ(col, 33u);
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.character, 'a') << "keys typed before the answer stay";
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.character, 'b');
}

TEST(PositionReport, IsNoArrowKey)
{
    term::KeyDecoder decoder;
    decoder.expect_report();
    feed(decoder, "\x1b[A");
    EXPECT_FALSE(decoder.find_report());
    KeyEvent key;
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x48E0);
    EXPECT_TRUE(decoder.report_expected()) << "still waited for";
}

}  // namespace
