/*
 * Builds the decomposed form in two passes: each code point is expanded into one string, then that
 * string's marks are sorted in place. The sort comes last because marks from neighbouring code
 * points may end up side by side.
 */
#include "characters/normalisation.h"

#include "characters/unicode_properties.h"

namespace chars {

namespace {

// Hangul syllables decompose by arithmetic (The Unicode Standard, 3.12).
const uint32_t S_BASE = 0xAC00, L_BASE = 0x1100, V_BASE = 0x1161, T_BASE = 0x11A7;
const uint32_t V_COUNT = 21, T_COUNT = 28, N_COUNT = V_COUNT * T_COUNT, S_COUNT = 19 * N_COUNT;

void append_decomposition(std::u32string &out, uint32_t c)
{
    // U+AC01 gives s = 1, hence U+1100, U+1161 and, as 1 % 28 is not 0, U+11A8.
    if (c >= S_BASE && c < S_BASE + S_COUNT) {
        uint32_t s = c - S_BASE;
        out += (char32_t)(L_BASE + s / N_COUNT);
        out += (char32_t)(V_BASE + s % N_COUNT / T_COUNT);
        if (s % T_COUNT)
            out += (char32_t)(T_BASE + s % T_COUNT);
        return;
    }
    CanonicalMapping mapping = canonical_mapping(c);
    if (mapping.length == 0) {
        out += (char32_t)c;
        return;
    }
    // The first half may decompose again: ệ gives ẹ and U+0302, then ẹ gives e and U+0323.
    append_decomposition(out, mapping.first);
    if (mapping.length == 2)
        append_decomposition(out, mapping.second);
}

// Canonical ordering: within each run of marks, a stable sort by combining class. Runs
// are short, so an insertion sort.
void put_in_canonical_order(std::u32string &text)
{
    for (size_t i = 1; i < text.size(); ++i) {
        uint8_t ccc = combining_class(text[i]);
        if (ccc == 0)
            continue;
        for (size_t j = i; j > 0; --j) {
            uint8_t before = combining_class(text[j - 1]);
            // Stopping at equal classes keeps their order; class 0 stops here too, so no mark
            // crosses a base letter.
            if (before <= ccc)
                break;
            char32_t swap = text[j];
            text[j] = text[j - 1];
            text[j - 1] = swap;
        }
    }
}

}  // namespace

std::u32string canonical_decomposition(std::u32string_view text)
{
    std::u32string out;
    for (char32_t c : text)
        append_decomposition(out, c);
    put_in_canonical_order(out);
    return out;
}

}  // namespace chars
