// The terminal's key decoder on any bytes, with pauses anywhere and position reports sent
// whether or not one is expected: no crash; every byte consumed once input pauses; an
// expected report never becomes a key, and the keys around it come out as they would
// without it.
//
// With a run's code page of a random list, a character key is only ever the byte of a
// listed character or a byte below 80h, and no extended key's code that went to a listed
// character comes out.
//
// The input is a byte of settings (01h NL is Enter; 02h a list follows; 04h chunks are
// characters, not bytes), a list if asked for (a count byte, then that many pairs of bytes,
// each a character), then chunks, each a header byte and up to 31 bytes typed: the header's
// low five bits are the count, 20h a pause after the chunk, 40h a report sent after it,
// expected when 80h is set too (and looked for among the bytes not yet decoded, as the
// position query does, after a chunk of odd length). A chunk of characters is typed as
// the UTF-8 of each pair of its bytes.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "host/base_code_page.h"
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
        if (paused)
            require(decoder.empty());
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
void require_run_keys(const std::vector<uint16_t> &keys, const host::RunCodePage &code_page,
                      const std::u32string &line)
{
    for (uint16_t pair : keys) {
        vpc::KeyEvent key{(uint8_t)(pair >> 8), (uint8_t)pair};
        require(!code_page.given_away(key));
        if (key.character < 0x80 || (key.character == 0xE0 && key.scan))  // ASCII, or a grey key
            continue;
        bool listed = false;
        for (char32_t c : line)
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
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
    host::RunCodePage code_page(base, line.size() <= 126 ? std::u32string_view(line) : std::u32string_view(line).substr(0, 126));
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
        if (!report)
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
