#include "host/unicode_properties.h"

namespace host {

namespace {

using P = GraphemeProperty;

const uint32_t LAST_CODE_POINT = 0x10FFFF;
const uint32_t HANGUL_FIRST = 0xAC00, HANGUL_TRAILS = 28;
const uint32_t NO_MAPPING_FIRST = 0xFFFF;

// The value of the run a code point falls in, from a table of code point << shift | value
// where each run starts.
uint32_t run_value(const uint32_t *runs, size_t count, uint32_t c, unsigned shift)
{
    size_t low = 0, high = count;  // the run is the last that starts at or before c
    while (high - low > 1) {
        size_t middle = low + (high - low) / 2;
        if (runs[middle] >> shift <= c)
            low = middle;
        else
            high = middle;
    }
    return runs[low] & ((1u << shift) - 1);
}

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

}  // namespace

GraphemeProperty grapheme_property(uint32_t c)
{
    if (c > LAST_CODE_POINT)
        return P::Other;
    P found = (P)run_value(UNICODE_TABLES.grapheme_runs, UNICODE_TABLES.grapheme_run_count, c, 4);
    if (found == P::HangulSyllable)  // LV where the syllable has no trailing consonant
        return (c - HANGUL_FIRST) % HANGUL_TRAILS == 0 ? P::LV : P::LVT;
    return found;
}

uint8_t combining_class(uint32_t c)
{
    if (c > LAST_CODE_POINT)
        return 0;
    return (uint8_t)run_value(UNICODE_TABLES.combining_runs, UNICODE_TABLES.combining_run_count, c, 8);
}

CanonicalMapping canonical_mapping(uint32_t c)
{
    long mapping = c <= LAST_CODE_POINT ? mapping_of(c) : -1;
    if (mapping < 0)
        return CanonicalMapping{0, 0, 0};
    uint32_t second = UNICODE_TABLES.mapping_keys[mapping] >> 21;
    if (second == 0)
        return CanonicalMapping{1, first_of(mapping), 0};
    return CanonicalMapping{2, first_of(mapping), UNICODE_TABLES.mapping_seconds[second]};
}

}  // namespace host
