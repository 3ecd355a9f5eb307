// The terminal's key decoder on any bytes, with pauses anywhere and position reports sent
// whether or not one is expected: no crash; every byte consumed once input pauses, but a
// UTF-8 sequence started; an expected report never becomes a key, and the keys around it
// come out as they would without it.
//
// With a run's code page of a random list, a character key is only ever the byte of a
// listed character or a byte below 80h, and no extended key's code that went to a listed
// character comes out.
//
// Settings 08h types characters of several code points instead (type_characters below):
// a count byte, that many pairs of bytes each a listed character, then pairs each a
// character typed, all in one burst; with 08h in the count byte, triples instead, the third
// byte a gap in time before the character (2 ms a unit in its low six bits), or before each
// of its code points with 40h, as an emoji picker types them.
//
// The input is a byte of settings (01h NL is Enter; 02h a list follows; 04h chunks are
// characters, not bytes; 08h characters of several code points), a list if asked for (a count byte, then that many
// pairs of bytes, each a character), then chunks, each a header byte and up to 31 bytes typed: the header's low five
// bits are the count, 20h a pause after the chunk, 40h a report sent after it, expected when 80h is set too (and looked
// for among the bytes not yet decoded, as the position query does, after a chunk of odd length). A chunk of characters
// is typed as the UTF-8 of each pair of its bytes.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "characters/base_code_page.h"
#include "characters/character_keys.h"
#include "characters/graphemes.h"
#include "characters/run_code_page.h"
#include "characters/unicode.h"
#include "terminal/key_decoder.h"

namespace {

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

struct Run {
    term::KeyDecoder decoder;
    std::vector<uint16_t> keys;
    unsigned reports = 0;

    void feed(const std::string &bytes)
    {
        for (char b : bytes)
            decoder.feed((uint8_t)b);
    }
    void decode(bool paused)
    {
        vpc::KeyEvent key;
        while (decoder.next(&key, paused))
            keys.push_back(key.pair());
        unsigned row, col;
        if (decoder.take_report(&row, &col))
            ++reports;
        // Once input pauses all is decoded but a UTF-8 sequence started, whose rest its lead
        // byte promises: that waits, however long.
        if (paused)
            require(decoder.empty() ||
                    decoder.next(&key, term::KeyDecoder::Input::Paused) == term::KeyDecoder::Result::NeedsContinuation);
    }
};

// A character from two bytes: across the whole range of code points, the BMP's scripts
// and the emoji above it alike; a surrogate or a value past the last code point is taken
// as it is, for the decoder to meet what no terminal should send.
uint32_t character_of(uint8_t high, uint8_t low)
{
    uint32_t value = (uint32_t)high << 8 | low;
    return high >= 0xE0 ? 0x10000 + (value - 0xE000) * 17 : value;
}

std::string utf8_of(const std::string &pairs)
{
    std::string text;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        uint32_t c = character_of((uint8_t)pairs[i], (uint8_t)pairs[i + 1]);
        if (chars::is_code_point(c))
            chars::append_utf8(text, c);
        else  // what such a value would take in UTF-8: no character
            text += (char)0xED, text += (char)0xA0, text += (char)0x80;
    }
    return text;
}

// Every key as the run's code page allows it.
void require_run_keys(const std::vector<uint16_t> &keys, const chars::RunCodePage &code_page,
                      const std::u32string &line)
{
    for (uint16_t pair : keys) {
        vpc::KeyEvent key{(uint8_t)(pair >> 8), (uint8_t)pair};
        require(!code_page.given_away(key));
        if (key.character < 0x80 || (key.character == 0xE0 && key.scan))  // ASCII, or a grey key
            continue;
        bool listed = false;
        for (const std::u32string &c : chars::tail_characters(line))
            listed = listed || code_page.byte_of(c) == key.character;
        require(listed);
    }
}

std::string report_for(uint8_t header)
{
    char text[24];
    snprintf(text, sizeof text, "\x1b[%u;%uR", header % 61 + 1, header % 97 + 1);
    return text;
}

// Characters of several code points, as keyboards send them: the emoji sequences of
// Unicode's emoji-test.txt where it is installed, flags and keycaps, letters with marks.
std::vector<std::u32string> &sequences()
{
    static std::vector<std::u32string> found = {U"\U0001F1EA\U0001F1F8", U"\U0001F44D\U0001F3FD",
                                                U"1\uFE0F\u20E3",        U"e\u0301",
                                                U"\u0915\u093F",         U"\U0001F468\u200D\U0001F469\u200D\U0001F467",
                                                U"\u2716\uFE0F",         U"\u1112\u1161\u11AB"};
    return found;
}

void read_emoji_test(const char *path)
{
    FILE *file = fopen(path, "r");
    if (!file) {  // the build unpacks it from tests/data: without it the emoji go unfuzzed
        fprintf(stderr, "%s is missing\n", path);
        abort();
    }
    char line[512];
    while (fgets(line, sizeof line, file)) {
        if (line[0] == '#' || !strstr(line, "; fully-qualified"))
            continue;
        std::u32string sequence;
        for (char *at = line; *at && *at != ';';) {
            char *end;
            unsigned long c = strtoul(at, &end, 16);
            if (end == at)
                break;
            sequence += (char32_t)c;
            at = end;
        }
        if (!sequence.empty())
            sequences().push_back(sequence);
    }
    fclose(file);
}

// One character from two bytes: a sequence, or a letter with up to three combining marks.
std::u32string character_from(uint8_t a, uint8_t b)
{
    if (a & 0x80)
        return sequences()[((size_t)(a & 0x7F) << 8 | b) % sequences().size()];
    std::u32string c(1, (char32_t)(U'a' + a % 26));
    for (unsigned i = 0; i < (unsigned)(b & 3); ++i)
        c += (char32_t)(0x300 + (b >> 2) % 0x70);
    return c;
}

// Bytes typed with gaps before some of them, and a clock: a wait of `ms` for a byte sees the
// next one only where the gap before it is within `ms`, and lets that much of it pass.
struct TimedBytes {
    std::string bytes;
    std::vector<int> gaps_ms;  // before each byte
    size_t read = 0;

    bool take_byte(term::KeyDecoder &decoder, int ms)
    {
        if (read == bytes.size())
            return false;
        if (gaps_ms[read] > ms) {
            gaps_ms[read] -= ms;
            return false;
        }
        decoder.feed((uint8_t)bytes[read++]);
        return true;
    }
};

// As the terminal front end reads a key: a byte, then more only while the decoder asks, each
// read waiting up to a second as the prompt's does.
bool read_key(term::KeyDecoder &decoder, TimedBytes &typed, vpc::KeyEvent *key)
{
    while (decoder.empty() && !typed.take_byte(decoder, 1000))
        if (typed.read == typed.bytes.size())
            return false;
    for (int reads = 0; reads < 64; ++reads)
        if (decoder.read_one_key(key, [&](int ms) { return typed.take_byte(decoder, ms); }, 1000))
            return true;
    return false;
}

// The bytes of the first code points of a character that go with an answer read on: the
// first, and those it cannot do without (a flag's other half, the emoji after a joiner).
size_t taken_with_an_answer(const std::u32string &character)
{
    chars::CharacterBreaks breaks;
    std::string bytes;
    for (size_t i = 0; i < character.size() && (i == 0 || breaks.awaits_more()); ++i) {
        breaks.take(character[i]);
        chars::append_utf8(bytes, character[i]);
    }
    return bytes.size();
}

// Characters typed against a list of such characters, read until the answer, in one burst
// or with gaps. Where the answer read on, what it took ends where a character ends, takes
// of the character after it no more than is known to belong to it, or stops before a gap
// longer than the moment an answer waits for more. Elsewhere what it took ends with the
// answer itself, and the rest is the next reader's.
void type_characters(const uint8_t *data, size_t size)
{
    size_t count = size ? data[0] % 8 : 0, at = 1;
    bool with_gaps = size && (data[0] & 8);
    size_t step = with_gaps ? 3 : 2;
    std::u32string options;
    for (; count && at + 1 < size; --count, at += 2)
        options += character_from(data[at], data[at + 1]);
    chars::CodePage437 base;
    std::u32string line = U" 1 1 " + options;
    if (chars::tail_characters(line).size() > 126)
        return;
    chars::RunCodePage code_page(base, line);
    std::string listed;
    require(code_page.bytes_of(options, &listed));
    chars::CharacterKeys characters(code_page, listed, listed.empty());
    term::KeyDecoder decoder;
    decoder.set_code_page(&code_page);
    decoder.set_characters(&characters);
    // The code points typed, each with the gap before it.
    std::u32string points;
    std::vector<int> point_gaps;
    for (; at + step - 1 < size; at += step) {
        std::u32string c = character_from(data[at], data[at + 1]);
        uint8_t gap = with_gaps ? data[at + 2] : 0;
        for (size_t i = 0; i < c.size(); ++i)
            point_gaps.push_back(i == 0 || (gap & 0x40) ? (gap & 0x3F) * 2 : 0);
        points += c;
    }
    TimedBytes typed;
    std::vector<size_t> allowed = {0};  // where what an answer read on may end, in bytes
    size_t index = 0;
    for (const std::u32string &c : chars::split_characters(points)) {
        allowed.push_back(typed.bytes.size() + taken_with_an_answer(c));
        for (char32_t point : c) {
            if (point_gaps[index] > term::KeyDecoder::CHARACTER_WAIT_MS)
                allowed.push_back(typed.bytes.size());  // reading on stops before a longer gap
            size_t first = typed.bytes.size();
            chars::append_utf8(typed.bytes, point);
            typed.gaps_ms.resize(typed.bytes.size(), 0);
            typed.gaps_ms[first] = point_gaps[index++];
        }
        allowed.push_back(typed.bytes.size());
    }
    const std::vector<int> gaps_ms = typed.gaps_ms;
    vpc::KeyEvent key;
    for (;;) {
        // Within a read, after its first byte, a code point came only after a gap the
        // decoder waits for: a sequence's rest, or more of a character in its moment.
        size_t before = typed.read + (decoder.empty() ? 1 : 0);
        if (!read_key(decoder, typed, &key))
            break;
        for (size_t p = before; p < typed.read; ++p)
            require(gaps_ms[p] <= term::KeyDecoder::CHARACTER_WAIT_MS);
        bool answers = listed.empty() || (key.character && listed.find((char)key.character) != std::string::npos);
        if (!answers)
            continue;
        std::string answer;
        for (char32_t point : characters.typed())
            chars::append_utf8(answer, point);
        bool where_allowed = false;
        for (size_t end : allowed)
            where_allowed = where_allowed || end == typed.read;
        bool ends_with_answer =
            typed.read >= answer.size() && typed.bytes.compare(typed.read - answer.size(), answer.size(), answer) == 0;
        require(characters.expects_more() ? where_allowed : ends_with_answer);
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    read_emoji_test(MOLVEX_UNICODE_DIR "/emoji/emoji-test.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size && (data[0] & 8)) {  // characters of several code points, read to the answer
        type_characters(data + 1, size - 1);
        return 0;
    }
    Run with_reports, without;  // the second never sees an expected report
    uint8_t settings = size ? data[0] : 0;
    bool newline_is_enter = settings & 1, characters = settings & 4;
    with_reports.decoder.set_newline_is_enter(newline_is_enter);
    without.decoder.set_newline_is_enter(newline_is_enter);
    size_t at = 1;
    std::u32string line = U" 1 1 ";
    if ((settings & 2) && at < size) {
        size_t count = data[at++];
        for (; count && at + 1 < size; --count, at += 2) {
            uint32_t c = character_of(data[at], data[at + 1]);
            if (chars::is_code_point(c) && c != '\r')
                line += (char32_t)c;
        }
    }
    chars::CodePage437 base;
    chars::RunCodePage code_page(base, line.size() <= 126 ? std::u32string_view(line)
                                                          : std::u32string_view(line).substr(0, 126));
    with_reports.decoder.set_code_page(&code_page);
    without.decoder.set_code_page(&code_page);
    unsigned expected = 0;
    while (at < size) {
        uint8_t header = data[at++];
        size_t count = header & 0x1F;
        std::string typed((const char *)data + at, count < size - at ? count : size - at);
        at += typed.size();
        if (characters)
            typed = utf8_of(typed);
        bool pause = header & 0x20, report = header & 0x40, expect = header & 0x80;
        with_reports.feed(typed);
        without.feed(typed);
        // A terminal sends a report between whole keys, never inside one: what came
        // before it is decoded as after a pause.
        with_reports.decode(pause || report);
        without.decode(pause || report);
        if (!report || !without.decoder.empty())  // never inside a started UTF-8 sequence
            continue;
        std::string answer = report_for(header);
        with_reports.feed(answer);
        if (expect) {
            with_reports.decoder.expect_report();
            ++expected;
            if (typed.size() & 1)  // as the position query looks for it
                require(with_reports.decoder.find_report());
        } else {
            without.feed(answer);  // an answer nobody asked for is a key: Ctrl+F3 and the like
        }
    }
    with_reports.decode(true);
    without.decode(true);
    require(with_reports.reports == expected);
    require(with_reports.keys == without.keys);
    require_run_keys(with_reports.keys, code_page, line);
    return 0;
}
