// Unicode as the front ends receive it: UTF-8 from a terminal and its arguments, UTF-16
// from the Windows console's command line and key records; code points in between.
#ifndef MOLVEX_CHARACTERS_UNICODE_H
#define MOLVEX_CHARACTERS_UNICODE_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>

namespace chars {

// What a decoder gives for units that make no character.
constexpr uint32_t NO_CODE_POINT = 0xFFFFFFFF;

// A Unicode scalar value: at most 10FFFFh, and no surrogate.
bool is_code_point(uint32_t value);

void append_utf8(std::string &out, uint32_t code_point);
// One UTF-16 unit, or a surrogate pair beyond U+FFFF: the units written, 1 or 2. Inline,
// as the console screen is its one caller: MOLVEX.EXE keeps its size.
inline size_t to_utf16(uint32_t c, char16_t units[2])
{
    if (c < 0x10000) {
        units[0] = (char16_t)c;
        return 1;
    }
    c -= 0x10000;
    units[0] = (char16_t)(0xD800 + (c >> 10));
    units[1] = (char16_t)(0xDC00 + (c & 0x3FF));
    return 2;
}

// Decodes the UTF-8 sequence at text[0..length), length > 0. Returns the bytes it takes: 0
// when the sequence is incomplete, and 1 with *code_point = NO_CODE_POINT for a byte that
// starts no valid sequence.
size_t decode_utf8(const uint8_t *text, size_t length, uint32_t *code_point);

// A whole text's code points. False, with *bad_at the offset of the first unit that
// starts no character (a UTF-8 byte; a lone UTF-16 surrogate), when it is not one.
bool utf8_code_points(std::string_view text, std::u32string *out, size_t *bad_at);
bool utf16_code_points(std::u16string_view text, std::u32string *out, size_t *bad_at);

// UTF-16 units that come one at a time, as key records bring them: a high surrogate waits
// for the low one after it.
class Utf16Joiner {
public:
    // Takes the next unit and gives the characters it completes, 0, 1 or 2 of them (a lone
    // surrogate before this unit, then this one). A lone surrogate comes as NO_CODE_POINT.
    size_t take(char16_t unit, uint32_t out[2]);

private:
    char16_t high_ = 0;  // a high surrogate waiting for its low one, or 0
};

}  // namespace chars

#endif
