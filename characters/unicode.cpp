/*
 * Converts between code points and their UTF-8 and UTF-16 forms. The whole-text functions clear
 * the output, then append code points until the first bad unit, whose offset they report; what
 * came before it stays in the output. The UTF-8 one steps by the size its single-sequence decoder
 * returns. Only the joiner keeps state between calls, so each stream of units needs its own.
 */
#include "characters/unicode.h"

namespace chars {

namespace {

bool high_surrogate(uint32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}
bool low_surrogate(uint32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}
uint32_t joined(char16_t high, char16_t low)
{
    // D83Dh, DE00h: 3Dh << 10 | 200h is F600h, and adding 10000h gives 1F600h.
    return 0x10000 + ((uint32_t)(high - 0xD800) << 10 | (low - 0xDC00));
}

}  // namespace

bool is_code_point(uint32_t value)
{
    return value <= 0x10FFFF && !high_surrogate(value) && !low_surrogate(value);
}

// The value is not checked, so a surrogate would come out as three bytes. 20ACh becomes E2h 82h
// ACh.
void append_utf8(std::string &out, uint32_t c)
{
    if (c < 0x80) {
        out += (char)c;
    } else if (c < 0x800) {
        out += (char)(0xC0 | c >> 6);
        out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += (char)(0xE0 | c >> 12);
        out += (char)(0x80 | (c >> 6 & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    } else {
        out += (char)(0xF0 | c >> 18);
        out += (char)(0x80 | (c >> 12 & 0x3F));
        out += (char)(0x80 | (c >> 6 & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}

size_t decode_utf8(const uint8_t *text, size_t length, uint32_t *code_point)
{
    uint8_t lead = text[0];
    size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (size == 0) {
        *code_point = NO_CODE_POINT;
        return 1;
    }
    // A byte that is no continuation ends the sequence there, whole or not: it is the
    // start of what comes next.
    for (size_t i = 1; i < size && i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) {
            *code_point = NO_CODE_POINT;
            return 1;
        }
    }
    // Reached only when the bytes present fit so far: E2h 82h alone returns 0 and leaves
    // *code_point unset, while E2h 41h was refused above.
    if (length < size)
        return 0;
    // The mask drops the lead's length bits: 1Fh, 0Fh or 07h for sizes 2 to 4.
    uint32_t c = size == 1 ? lead : lead & (0x7F >> size);
    for (size_t i = 1; i < size; ++i)
        c = c << 6 | (text[i] & 0x3F);
    // Indexed by size, to refuse overlong forms: C0h 80h decodes to 0, below 80h.
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    *code_point = c < smallest[size] || !is_code_point(c) ? NO_CODE_POINT : c;
    return size;
}

bool utf8_code_points(std::string_view text, std::u32string *out, size_t *bad_at)
{
    const uint8_t *bytes = (const uint8_t *)text.data();
    out->clear();
    for (size_t at = 0; at < text.size();) {
        uint32_t c = NO_CODE_POINT;
        size_t size = decode_utf8(bytes + at, text.size() - at, &c);
        // Text ending inside a sequence is also an error, reported at its lead byte.
        if (size == 0 || c == NO_CODE_POINT) {
            *bad_at = at;
            return false;
        }
        *out += (char32_t)c;
        at += size;
    }
    return true;
}

bool utf16_code_points(std::u16string_view text, std::u32string *out, size_t *bad_at)
{
    out->clear();
    for (size_t at = 0; at < text.size(); ++at) {
        char16_t unit = text[at];
        if (high_surrogate(unit) && at + 1 < text.size() && low_surrogate(text[at + 1])) {
            *out += (char32_t)joined(unit, text[++at]);
        } else if (high_surrogate(unit) || low_surrogate(unit)) {
            *bad_at = at;
            return false;
        } else {
            *out += unit;
        }
    }
    return true;
}

size_t Utf16Joiner::take(char16_t unit, uint32_t out[2])
{
    size_t count = 0;
    if (high_ && low_surrogate(unit)) {
        out[0] = joined(high_, unit);
        high_ = 0;
        return 1;
    }
    if (high_)
        out[count++] = NO_CODE_POINT;  // the high surrogate before this unit had no low one
    // A second high surrogate in a row replaces the first and waits in its turn.
    high_ = high_surrogate(unit) ? unit : 0;
    if (!high_)
        out[count++] = low_surrogate(unit) ? NO_CODE_POINT : unit;
    return count;
}

}  // namespace chars
