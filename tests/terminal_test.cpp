/*
 * Checks what the native program makes of terminal input, its command line, character bytes,
 * window size and clock. For keys, raw terminal bytes go through feed() into a term::KeyDecoder
 * and are drained with next() as scan code and character pairs, while position reports leave by
 * take_report(). For the command line, words become a tail, the tail becomes bytes of a code page
 * built for that run, and normalise_tail and fetch_word must give the same words back. The decoder
 * keeps state between calls, so the order of feed, expect_report, find_report, next and
 * take_report is part of what is tested. The tables of cases hold the expected values, and a new
 * case is usually one more row.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cp437.h"
#include "host/run_code_page.h"
#include "host/unicode.h"
#include "host/geometry.h"
#include "terminal/command_line.h"
#include "terminal/key_decoder.h"
#include "terminal/local_clock.h"
#include "text/words.h"

namespace {

using vpc::KeyEvent;

// One row of the decoding table. The name is appended to the family to form the test's name, so
// the two together must be unique and hold only letters, digits and underscores, as GoogleTest
// demands of parameter names.
struct KeyBytes {
    const char *name;
    // Built from string literals, so a zero byte would end the input early. Some rows split a
    // literal, as in "\xe9" "a", because a hex escape swallows every hex digit after it.
    std::string bytes;
    // The scan code is the high byte and the character the low one: 0x1E61 is scan code 1Eh with
    // 'a' (61h). Keys without a character have 00h or E0h there, as in 0x3B00 for F1 and 0x48E0
    // for the up arrow.
    std::vector<uint16_t> pairs;  // scan code and character of each key
    // Only part of the test's name: the decoder is never told the family, so all rows must decode
    // under the same rules. A row that leaves it out gets Xterm.
    const char *family = "Xterm";  // the terminals that send these bytes
};

// Hands over the bytes one at a time and reads no key, so sequences collect in the decoder until
// next() is called. A second call carries on where the first ended, even in the middle of a
// sequence.
void feed(term::KeyDecoder &decoder, std::string_view bytes)
{
    // Where char is signed, a byte such as E9h is negative here; the cast gives the decoder 233.
    for (char b : bytes)
        decoder.feed((uint8_t)b);
}

// The instantiated suite is named Terminals/KeyDecoding, so the plain TESTs under KeyDecoding
// below can use the default fixture without a clash.
class KeyDecoding : public testing::TestWithParam<KeyBytes> {};

// The characters on the command line of the decoder's run, beyond ASCII.
const char32_t LISTED[] = U" 1 1 \u00e9\u00c7\U0001F44D";

// All bytes of a row are fed before the first key is read, so a row also shows that one key's
// bytes do not spill into the next. Waiting in the middle of a sequence is tested separately
// below.
TEST_P(KeyDecoding, GivesEnhancedKeyboardPairs)
{
    // Declared before the code page made from it, and that before the decoder given its address,
    // so that each outlives its user.
    host::CodePage437 base;
    host::RunCodePage code_page(base, LISTED);
    term::KeyDecoder decoder;
    // Decides the bytes of characters beyond ASCII. With this page, C3h A9h (é, listed) gives
    // 0x0082, while C3h A0h (à, not listed) gives 0x0000.
    decoder.set_code_page(&code_page);
    feed(decoder, GetParam().bytes);
    std::vector<uint16_t> pairs;
    KeyEvent key;
    // True says that the input has paused, so an Escape at the end of the bytes is settled as the
    // Escape key; with false it would be held back and the loop would end without it.
    while (decoder.next(&key, true))
        pairs.push_back(key.pair());
    EXPECT_EQ(pairs, GetParam().pairs);
    // Equal pairs alone would not show leftover bytes, such as an unfinished sequence still held.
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

// With the terminal's CR to NL on, Enter comes as NL; off, NL is Ctrl+J.
TEST(KeyDecoding, NewlineIsEnterWhenTheTerminalTurnsCrIntoIt)
{
    // Both settings take the same bytes, so any difference in the keys comes from the setting
    // alone.
    for (bool translated : {true, false}) {
        term::KeyDecoder decoder;
        decoder.set_newline_is_enter(translated);
        // NL, Escape with NL, then CR. The CR must be Enter under both settings.
        feed(decoder, "\n\x1b\n\r");
        std::vector<uint16_t> pairs;
        KeyEvent key;
        while (decoder.next(&key, true))
            pairs.push_back(key.pair());
        std::vector<uint16_t> wanted = {0x1C0D, 0x1C00, 0x1C0D};  // Enter, Alt+Enter, Enter
        // Scan code 24h is the J key, with 0Ah as the character of Ctrl+J and 00h for Alt+J.
        if (!translated)
            wanted = {0x240A, 0x2400, 0x1C0D};  // Ctrl+J, Alt+J, Enter
        EXPECT_EQ(pairs, wanted) << translated;
    }
}

// The second argument of next() settles the ambiguity of Escape, which is a key by itself and also
// the first byte of arrows and other sequences.
TEST(KeyDecoding, WaitsForTheRestOfASequenceUnlessInputPaused)
{
    term::KeyDecoder decoder;
    KeyEvent key;
    feed(decoder, "\x1b");
    // Nothing is returned, but the Escape must stay in the decoder: the "[A" fed next completes it
    // to an up arrow.
    EXPECT_FALSE(decoder.next(&key, false));
    feed(decoder, "[A");
    ASSERT_TRUE(decoder.next(&key, false));
    EXPECT_EQ(key.pair(), 0x48E0);
    feed(decoder, "\x1b");
    // The same lone byte as before, now with the pause reported, is the Escape key at once.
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
    // Must come before the answer's bytes are read: without it they decode as a key, as the third
    // part of this block shows.
    decoder.expect_report();
    // The report lies between two keys. The first next() gives y, and the second must pass over
    // the report to reach n.
    feed(decoder, "y\x1b[1;5Rn");
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x1579);
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x316E) << "the report was skipped";
    ASSERT_TRUE(decoder.take_report(&row, &col));
    // The terminal counts rows and columns from 1 and the decoder from 0, so 1;5 becomes row 0,
    // column 4.
    EXPECT_EQ(row, 0u);
    EXPECT_EQ(col, 4u);
    // One query allows for one answer; afterwards the same bytes are a key again.
    EXPECT_FALSE(decoder.report_expected());
    feed(decoder, "\x1b[1;5R");
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x6000) << "Ctrl+F3";

    // This time the report is sought while a key still waits ahead of it: find_report() and
    // take_report() must lift it out from between a and b without losing or reordering them.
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

// The tail built from the shell's words, in its run's code page, splits back into the same
// words; each character is one byte.
std::vector<std::string> round_trip(const std::vector<std::string> &words)
{
    // Filled by command_tail, and then used both to build the code page and to translate the bytes
    // back.
    std::u32string characters;
    std::string tail, error;
    // EXPECT and not ASSERT, as a fatal assertion returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(term::command_tail(words, &characters, &error)) << error;
    host::CodePage437 base;
    // Made from the tail's own characters, so even those outside code page 437, such as Japanese
    // ones, can get a byte for this run.
    host::RunCodePage code_page(base, characters);
    EXPECT_TRUE(code_page.bytes_of(characters, &tail));
    EXPECT_EQ(tail.size(), characters.size());
    EXPECT_TRUE(words.empty() || tail[0] == ' ') << "the blank after the program's name";
    char area[TAIL_AREA_BYTES] = {};
    // std::string::copy writes no terminator and stops at the given size, which leaves the last
    // byte of the area free for the carriage return.
    tail.copy(area, sizeof area - 1);
    // The carriage return goes right behind the text: a tail of 9 bytes puts it at area[9]. One
    // that fills the area is cut and gets it in the last byte.
    area[tail.size() < sizeof area - 1 ? tail.size() : sizeof area - 1] = '\r';
    const CommandTail *normalised = normalise_tail(area);
    std::vector<std::string> back;
    // Words are numbered from 1, and the count itself is a valid number. With no words the loop
    // does not run and the result is empty.
    for (uint16_t n = 1; n <= word_count(normalised); ++n) {
        char word[WORD_BYTES];
        fetch_word(normalised, n, word);
        std::u32string word_characters;
        // A byte that belongs to no listed character adds nothing, so the word comes back shorter
        // and the caller's comparison fails.
        for (const char *c = word; *c; ++c)  // back from the run's bytes
            for (char32_t listed : characters)
                if (code_page.byte_of(listed) == (uint8_t)*c) {
                    // The list can hold a character more than once, as with the 0 of "10" and
                    // "20"; without the break it would be added once for each occurrence.
                    word_characters += listed;
                    break;
                }
        std::string utf8;
        for (char32_t c : word_characters)
            host::append_utf8(utf8, c);
        back.push_back(utf8);
    }
    return back;
}

// The cases cover an empty word, which must not vanish, words with blanks or a tab, quotes of
// either kind at the start or inside, characters beyond ASCII, and no words at all.
TEST(CommandTail, GivesBackTheShellsWords)
{
    for (const std::vector<std::string> &words : std::vector<std::vector<std::string>>{
             {"10", "20", "yn"}, {"10", "20", "y n"}, {"1", "2", ""}, {"1", "'a", "it's here"},
             {"\"q\"", "x'y", "a\tb"}, {"'a'", "a'b\"c", "\"b\""}, {"5", "5", "aéb"}, {"5", "5", "дн"},
             {"0", "0", "日本語 👍"}, {}}) {
        EXPECT_EQ(round_trip(words), words);
    }
}

TEST(CommandTail, RefusesWhatATailCannotHold)
{
    std::u32string tail;
    std::string error;
    // E9h opens a three-byte UTF-8 character, but the word ends there.
    EXPECT_FALSE(term::command_tail({"1", "1", "a\xe9"}, &tail, &error));
    EXPECT_EQ(error, "a word is no UTF-8 text (byte E9h)");
}

// A word with a blank must be quoted, and one that starts with a quote is read as quoted by
// it: either has no form in a tail once it holds the quote that would have to go round it.
TEST(CommandTail, SaysWhyAWordHasNoFormInATail)
{
    // The words pair with the two messages: 'a" has no blank but starts with a quote, while a' "b
    // has a blank and holds both kinds. In '" both the two reasons apply, and the one about the
    // blank is given.
    struct Case { const char *word, *error; };
    for (Case c : {
        Case{.word = "'a\"", .error = "a word that starts with ' cannot also hold \""},
        Case{.word = "\"a'b", .error = "a word that starts with \" cannot also hold '"},
        Case{.word = "'\"", .error = "a word that starts with ' cannot also hold \""},
        Case{.word = "a' \"b", .error = "a word with a blank in it cannot hold both kinds of quote"},
        Case{.word = "'\" both", .error = "a word with a blank in it cannot hold both kinds of quote"},
    }) {
        std::u32string tail;
        std::string error;
        EXPECT_FALSE(term::command_tail({"1", "1", c.word}, &tail, &error)) << c.word;
        EXPECT_EQ(error, c.error) << c.word;
    }
}

TEST(CodePage437, EveryByteHasAPrintableGlyphOfItsOwn)
{
    // Collects the glyphs seen so far; insert() reports false in .second when another byte already
    // had the same one.
    std::set<uint32_t> glyphs;
    // Byte 0 is left out because it shows as a blank, like 20h, and would count as a shared glyph;
    // it is checked after the loop.
    for (int byte = 1; byte < 256; ++byte) {
        uint32_t glyph = host::cp437_to_unicode((uint8_t)byte);
        EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F) << "byte " << byte;
        EXPECT_TRUE(glyphs.insert(glyph).second) << "byte " << byte << " shares its glyph";
        // Printable ASCII must map to itself. 7Fh is outside this range, since its glyph may not
        // be the control character 7Fh.
        if (byte >= 0x20 && byte < 0x7F)
            EXPECT_EQ(glyph, (uint32_t)byte);
    }
    EXPECT_EQ(host::cp437_to_unicode(0), 0x20u);
}

// An arrow starts with the same two bytes as a report, Escape and [, so the decoder has to look
// further before it takes the sequence for the awaited answer.
TEST(PositionReport, IsNoArrowKey)
{
    term::KeyDecoder decoder;
    decoder.expect_report();
    feed(decoder, "\x1b[A");
    EXPECT_FALSE(decoder.find_report());
    KeyEvent key;
    ASSERT_TRUE(decoder.next(&key, true));
    EXPECT_EQ(key.pair(), 0x48E0);
    // Reading a key does not use up the query; the answer may still follow.
    EXPECT_TRUE(decoder.report_expected()) << "still waited for";
}

TEST(WindowGeometry, FitsTheTextMemory)
{
    // The window's size as the terminal gives it, then the screen wanted for it. Neither side may
    // pass 255, and a window of 0 by 0 gives 24 rows by 80 columns.
    struct Case { unsigned rows, columns, want_rows, want_columns; };
    for (Case c : {
        Case{.rows = 24, .columns = 80, .want_rows = 24, .want_columns = 80},
        Case{.rows = 1, .columns = 1, .want_rows = 1, .want_columns = 1},
        Case{.rows = 50, .columns = 300, .want_rows = 50, .want_columns = 255},
        Case{.rows = 100, .columns = 300, .want_rows = 64, .want_columns = 255},
        Case{.rows = 0, .columns = 0, .want_rows = 24, .want_columns = 80},
        Case{.rows = 400, .columns = 40, .want_rows = 255, .want_columns = 40},
    }) {
        vpc::DisplayConfig d = host::screen_for_window(c.rows, c.columns);
        EXPECT_EQ(d.rows, c.want_rows) << c.rows << "x" << c.columns;
        EXPECT_EQ(d.columns, c.want_columns) << c.rows << "x" << c.columns;
        // At two bytes a cell the screen must fit in 8000h (32768) bytes. That is why 100 by 300
        // gives 64 rows: 64 * 255 * 2 is 32640, while 65 rows would need 33150.
        EXPECT_LE(d.rows * d.columns * 2u, 0x8000u);
    }
}

// The hundredths told alone are those of the time of day: a whole reading taken between
// two of them falls between them (the readings follow at once, well within a second).
TEST(LocalClock, TellsTheHundredthsOfTheTimeOfDay)
{
    term::LocalClock clock;
    for (int i = 0; i < 200; ++i) {
        int before = clock.hundredths();
        int whole = clock.now().hundredths;
        int after = clock.hundredths();
        ASSERT_LT(after, 100);
        // Distances are taken modulo 100, so the check holds across the turn of a second: for 99,
        // 0 and 1 it compares 1 with 2, where plain differences would be negative.
        EXPECT_LE((whole - before + 100) % 100, (after - before + 100) % 100) << before << " " << whole << " " << after;
    }
}

}  // namespace
