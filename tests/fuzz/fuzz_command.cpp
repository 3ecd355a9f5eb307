// The whole command on the virtual PC, with any process prefix, machine and keys: it ends
// with a documented exit code for the words the tail holds, writes nothing outside the
// screen's memory, and puts the cursor shape back. The words come from a model of the
// documented word rules written here, not from the core's word functions.
//
// Input: a machine byte, the start cursor row and column, a clock step, then the 127
// bytes of the tail area, then keys as (scan code, character, delay) triples.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scripted_clock.h"
#include "tests/support/scripted_keys.h"
#include "command/process.h"
#include "pc/virtual/virtual_pc.h"
#include "pc/pc.h"

namespace {

using vpc::DisplayConfig;

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

DisplayConfig machine(uint8_t choice, uint8_t row, uint8_t col)
{
    static const DisplayConfig machines[] = {
        DisplayConfig::ega_vga(25),     DisplayConfig::ega_vga(50),   DisplayConfig::ega_vga(43),
        DisplayConfig::cga(),           DisplayConfig::cga(40),       DisplayConfig::monochrome(),
        DisplayConfig::ega_vga(25, 40), DisplayConfig::ega_vga(1, 1),
    };
    DisplayConfig d = machines[choice % 8];
    d.cursor_row = row;  // anywhere, on the screen or not
    d.cursor_col = col;
    d.cursor_shape = 0x0B0C;
    return d;
}

// Whether memory outside [first, first+count) and [second, second+count2) is as before.
// Left out of the coverage feedback: it is the check, not the code under test.
__attribute__((no_sanitize("coverage"))) bool same_outside(const uint8_t *before, const uint8_t *after, uint32_t first,
                                                           uint32_t first_count, uint32_t second, uint32_t second_count)
{
    if (first > second) {
        uint32_t t = first, tc = first_count;
        first = second, first_count = second_count;
        second = t, second_count = tc;
    }
    uint32_t end = vpc::Memory::SIZE;
    return memcmp(before, after, first) == 0 &&
           memcmp(before + first + first_count, after + first + first_count, second - (first + first_count)) == 0 &&
           memcmp(before + second + second_count, after + second + second_count, end - (second + second_count)) == 0;
}

// The words of a raw tail area, as the README and text/words.h tell them: the tail ends at
// its CR (or at a NUL, its text's end marker), and within the area with room kept for that
// marker, so after 126 bytes at most; blanks separate words; a word opening with " or '
// runs to that quote again, or to the end, and the next word starts right after the quote.
std::vector<std::string> model_words(const uint8_t *area, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size && i < TAIL_AREA_BYTES - 1u && area[i] != '\r' && area[i] != 0; ++i)
        text += (char)area[i];
    std::vector<std::string> words;
    for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos;) {
        bool quoted = text[at] == '"' || text[at] == '\'';
        char stop = quoted ? text[at++] : ' ';
        size_t end = std::min(text.find(stop, at), text.size());
        words.push_back(text.substr(at, end - at));
        at = quoted ? end + 1 : end;  // past the closing quote, or at the blank
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    vpc::ScriptedKeys keys;
    keys.set_idle_limit(2000);
    vpc::ScriptedClock clock(vpc::ScriptedClock::at(23, 59, 40), 50 + data[3]);
    vpc::VirtualPc pc(machine(data[0] & 0x7F, data[1], data[2]), keys, clock,
                      data[0] & 0x80 ? vpc::KeyboardBios::Older : vpc::KeyboardBios::Enhanced);
    size_t tail = size - 4 < TAIL_AREA_BYTES ? size - 4 : TAIL_AREA_BYTES;
    pc.set_tail_area(std::string_view((const char *)data + 4, tail));
    for (size_t at = 4 + tail; at + 3 <= size; at += 3)
        keys.add(vpc::KeyEvent{data[at], data[at + 1]}, data[at + 2]);

    std::vector<uint8_t> before(pc.memory().data(), pc.memory().data() + vpc::Memory::SIZE);
    vpc::Halt halt = vpc::run_core(pc, program_start);
    require(halt == vpc::Halt::Exited || halt == vpc::Halt::Stalled);

    // Memory: only the screen and the tail area (rewritten in place) may change.
    const vpc::Display &display = pc.display();
    uint32_t screen = vpc::Memory::linear(display.segment(), 0);
    uint32_t tail_area = vpc::Memory::linear(pc.prefix_segment(), 0x81);
    require(
        same_outside(before.data(), pc.memory().data(), screen, display.screen_bytes(), tail_area, TAIL_AREA_BYTES));

    std::vector<std::string> words = model_words(data + 4, tail);
    if (halt == vpc::Halt::Stalled) {
        require(words.size() == 3);  // only the prompt waits for a key without a limit
        return 0;
    }
    require(display.cursor_shape() == 0x0B0C && display.shape_sets() == 1);
    uint8_t code = pc.exit_code();
    if (words.size() != 3) {
        require(code == 255);
    } else if (words[2].empty()) {
        require(code == 0);
    } else {
        // A key's position in the option list: the first place its character occurs.
        const std::string &options = words[2];
        require(code >= 1 && code <= options.size() && options.find(options[code - 1]) == code - 1u);
    }
    return 0;
}
