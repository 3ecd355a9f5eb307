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
// character typed, all in one burst.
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

#include "host/base_code_page.h"
#include "host/character_keys.h"
#include "host/graphemes.h"
#include "host/run_code_page.h"
#include "host/unicode.h"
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
        if (host::is_code_point(c))
            host::append_utf8(text, c);
        else  // what such a value would take in UTF-8: no character
            text += (char)0xED, text += (char)0xA0, text += (char)0x80;
    }
    return text;
}

// Every key as the run's code page allows it.
void require_run_keys(const std::vector<uint16_t> &keys, const host::RunCodePage &code_page, const std::u32string &line)
{
    for (uint16_t pair : keys) {
        vpc::KeyEvent key{(uint8_t)(pair >> 8), (uint8_t)pair};
        require(!code_page.given_away(key));
        if (key.character < 0x80 || (key.character == 0xE0 && key.scan))  // ASCII, or a grey key
            continue;
        bool listed = false;
        for (const std::u32string &c : host::tail_characters(line))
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

// As the terminal front end reads a key: a byte, then more only while the decoder asks.
bool read_key(term::KeyDecoder &decoder, const std::string &typed, size_t *read, vpc::KeyEvent *key)
{
    auto take_byte = [&]() {
        if (*read == typed.size())
            return false;
        decoder.feed((uint8_t)typed[(*read)++]);
        return true;
    };
    if (decoder.empty() && !take_byte())
        return false;
    return decoder.read_one_key(key, [&](int) { return take_byte(); });
}

// The bytes of the first code points of a character that go with an answer read on: the
// first, and those it cannot do without (a flag's other half, the emoji after a joiner).
size_t taken_with_an_answer(const std::u32string &character)
{
    host::CharacterBreaks breaks;
    std::string bytes;
    for (size_t i = 0; i < character.size() && (i == 0 || breaks.awaits_more()); ++i) {
        breaks.take(character[i]);
        host::append_utf8(bytes, character[i]);
    }
    return bytes.size();
}

// Characters typed in one burst against a list of such characters, read until the answer.
// Where the answer read on, what it took ends where a character ends, or takes of the
// character after it no more than is known to belong to it. Elsewhere what it took ends
// with the answer itself, and the rest is the next reader's.
void type_characters(const uint8_t *data, size_t size)
{
    size_t count = size ? data[0] % 8 : 0, at = 1;
    std::u32string options;
    for (; count && at + 1 < size; --count, at += 2)
        options += character_from(data[at], data[at + 1]);
    std::u32string typed_points;
    for (; at + 1 < size; at += 2)
        typed_points += character_from(data[at], data[at + 1]);
    host::CodePage437 base;
    std::u32string line = U" 1 1 " + options;
    if (host::tail_characters(line).size() > 126)
        return;
    host::RunCodePage code_page(base, line);
    std::string listed;
    require(code_page.bytes_of(options, &listed));
    host::CharacterKeys characters(code_page, listed, listed.empty());
    term::KeyDecoder decoder;
    decoder.set_code_page(&code_page);
    decoder.set_characters(&characters);
    std::string typed;
    std::vector<size_t> boundaries = {0};  // where each typed character ends, in bytes
    std::vector<size_t> partly = {0};      // where what an answer may take of each ends
    for (const std::u32string &c : host::split_characters(typed_points)) {
        partly.push_back(typed.size() + taken_with_an_answer(c));
        for (char32_t point : c)
            host::append_utf8(typed, point);
        boundaries.push_back(typed.size());
    }
    size_t read = 0;
    vpc::KeyEvent key;
    while (read_key(decoder, typed, &read, &key)) {
        bool answers = listed.empty() || (key.character && listed.find((char)key.character) != std::string::npos);
        if (!answers)
            continue;
        std::string answer;
        for (char32_t point : characters.typed())
            host::append_utf8(answer, point);
        bool where_allowed = false;
        for (size_t i = 0; i < boundaries.size(); ++i)
            where_allowed = where_allowed || boundaries[i] == read || partly[i] == read;
        bool ends_with_answer =
            read >= answer.size() && typed.compare(read - answer.size(), answer.size(), answer) == 0;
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
            if (host::is_code_point(c) && c != '\r')
                line += (char32_t)c;
        }
    }
    host::CodePage437 base;
    host::RunCodePage code_page(base, line.size() <= 126 ? std::u32string_view(line)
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
