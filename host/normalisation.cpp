#include "host/normalisation.h"

#include "host/unicode_tables.h"

namespace host {

namespace {

// Hangul syllables decompose by arithmetic (The Unicode Standard, 3.12).
const uint32_t S_BASE = 0xAC00, L_BASE = 0x1100, V_BASE = 0x1161, T_BASE = 0x11A7;
const uint32_t V_COUNT = 21, T_COUNT = 28, N_COUNT = V_COUNT * T_COUNT, S_COUNT = 19 * N_COUNT;

const uint32_t NO_MAPPING_FIRST = 0xFFFF;

// The index of the code point's canonical mapping, or -1 for none.
long mapping_of(uint32_t c)
{
    const uint32_t *keys = UNICODE_TABLES.mapping_keys;
    size_t low = 0, high = UNICODE_TABLES.mapping_count;
    while (low < high) {
        size_t middle = low + (high - low) / 2;
        uint32_t key = keys[middle] & 0x1FFFFF;
        if (key == c)
            return (long)middle;
        if (key < c)
            low = middle + 1;
        else
            high = middle;
    }
    return -1;
}

uint32_t first_of(long mapping)
{
    uint16_t first = UNICODE_TABLES.mapping_firsts[mapping];
    if (first != NO_MAPPING_FIRST)
        return first;
    uint32_t c = UNICODE_TABLES.mapping_keys[mapping] & 0x1FFFFF;
    const uint32_t *wide = UNICODE_TABLES.mapping_wide_firsts;
    for (size_t i = 0; i < UNICODE_TABLES.mapping_wide_count; ++i)
        if (wide[2 * i] == c)
            return wide[2 * i + 1];
    return c;  // the generator writes a pair for each: never here
}

void append_decomposition(std::u32string &out, uint32_t c)
{
    if (c >= S_BASE && c < S_BASE + S_COUNT) {
        uint32_t s = c - S_BASE;
        out += (char32_t)(L_BASE + s / N_COUNT);
        out += (char32_t)(V_BASE + s % N_COUNT / T_COUNT);
        if (s % T_COUNT)
            out += (char32_t)(T_BASE + s % T_COUNT);
        return;
    }
    long mapping = c <= 0x10FFFF ? mapping_of(c) : -1;
    if (mapping < 0) {
        out += (char32_t)c;
        return;
    }
    append_decomposition(out, first_of(mapping));
    if (uint32_t second = UNICODE_TABLES.mapping_keys[mapping] >> 21)
        append_decomposition(out, UNICODE_TABLES.mapping_seconds[second]);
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
            if (before <= ccc)
                break;
            char32_t swap = text[j];
            text[j] = text[j - 1];
            text[j - 1] = swap;
        }
    }
}

}  // namespace

uint8_t combining_class(uint32_t c)
{
    if (c > 0x10FFFF)
        return 0;
    const uint32_t *runs = UNICODE_TABLES.combining_runs;
    size_t low = 0, high = UNICODE_TABLES.combining_run_count;
    while (high - low > 1) {
        size_t middle = low + (high - low) / 2;
        if (runs[middle] >> 8 <= c)
            low = middle;
        else
            high = middle;
    }
    return (uint8_t)(runs[low] & 0xFF);
}

std::u32string canonical_decomposition(std::u32string_view text)
{
    std::u32string out;
    for (char32_t c : text)
        append_decomposition(out, c);
    put_in_canonical_order(out);
    return out;
}

}  // namespace host
