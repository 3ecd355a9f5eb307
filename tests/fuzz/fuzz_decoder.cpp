// The terminal's key decoder on any bytes, with pauses anywhere and position reports sent
// whether or not one is expected: no crash; every byte consumed once input pauses; an
// expected report never becomes a key, and the keys around it come out as they would
// without it.
//
// The input is a byte of settings, then chunks, each a header byte and up to 31 bytes
// typed: the header's low five bits are the count, 20h a pause after the chunk, 40h a
// report sent after it, expected when 80h is set too (and looked for among the bytes not
// yet decoded, as the position query does, after a chunk of odd length).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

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
    bool newline_is_enter = size && (data[0] & 1);
    with_reports.decoder.set_newline_is_enter(newline_is_enter);
    without.decoder.set_newline_is_enter(newline_is_enter);
    unsigned expected = 0;
    for (size_t at = 1; at < size;) {
        uint8_t header = data[at++];
        size_t count = header & 0x1F;
        std::string typed((const char *)data + at, count < size - at ? count : size - at);
        at += typed.size();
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
    return 0;
}
