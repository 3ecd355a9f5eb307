#include "characters/unicode_properties.h"

namespace chars {

namespace {

using P = GraphemeProperty;

const uint32_t LAST_CODE_POINT = 0x10FFFF;
const uint32_t HANGUL_FIRST = 0xAC00, HANGUL_TRAILS = 28;

// Latin-1's break properties by rule, before the tables (which start after it): most of
// what a command line holds answers at once. The tables' test holds this to the data.
P latin1_property(uint32_t c)
{
    if (c == '\r')
        return P::CR;
    if (c == '\n')
        return P::LF;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD)  // C0, DEL, C1, soft hyphen
        return P::Control;
    if (c == 0xA9 || c == 0xAE)  // copyright and registered signs
        return P::ExtendedPictographic;
    return P::Other;
}

// A number of the records (characters/unicode_tables.h), from `at`, which it moves past.
uint32_t read_number(const uint8_t *bytes, size_t &at)
{
    uint32_t n = 0;
    for (unsigned shift = 0;; shift += 7) {
        uint8_t byte = bytes[at++];
        n |= (uint32_t)(byte & 0x7F) << shift;
        if (byte < 0x80)
            return n;
    }
}

// A zigzagged difference, as the amount to add (modulo 2^32) to what it differs from.
uint32_t unzigzag(uint32_t n)
{
    return (n >> 1) ^ (0u - (n & 1));
}

uint32_t start_point(const PackedBlocks &blocks, size_t block)
{
    return blocks.starts[block] >> blocks.offset_bits;
}

size_t start_offset(const PackedBlocks &blocks, size_t block)
{
    return blocks.starts[block] & ((1u << blocks.offset_bits) - 1);
}

// Where a block's records lie, and the code point its first one stands for.
struct Block {
    uint32_t first_point;
    size_t at, end;
};

// The last block that starts at or before c, by halves; c is at or after the first's start.
Block block_holding(const PackedBlocks &blocks, uint32_t c)
{
    size_t low = 0, high = blocks.block_count;
    while (high - low > 1) {
        size_t middle = low + (high - low) / 2;
        if (start_point(blocks, middle) <= c)
            low = middle;
        else
            high = middle;
    }
    size_t end = low + 1 < blocks.block_count ? start_offset(blocks, low + 1) : blocks.size;
    return Block{start_point(blocks, low), start_offset(blocks, low), end};
}

// The value of the run that holds c: a search by halves, then at most a block's runs.
uint32_t run_value(const RunTable &table, uint32_t c)
{
    const PackedBlocks &blocks = table.blocks;
    if (c < start_point(blocks, 0))
        return 0;
    Block block = block_holding(blocks, c);
    uint32_t run_start = block.first_point;
    for (size_t at = block.at; at < block.end;) {
        uint8_t head = blocks.bytes[at++];
        uint32_t length = head >> table.value_bits;
        if (length == 0)
            length = read_number(blocks.bytes, at);
        if (c - run_start < length)
            return head & ((1u << table.value_bits) - 1);
        run_start += length;
    }
    return 0;  // beyond the last run, which the generator makes reach past U+10FFFF
}

const CanonicalMapping NO_MAPPING = {0, 0, 0};

uint32_t second_of(uint8_t index)
{
    uint32_t plane = index >= UNICODE_TABLES.plane_1_start ? 0x10000 : 0;
    return plane + UNICODE_TABLES.mapping_seconds[index];
}

// The firsts of the mappings of the two records before (those of a block's first record: its
// own code point), which a record's first is given from.
struct FirstsBefore {
    uint32_t two_before, one_before;
};

// A record of a mapping of one or two, from its head.
CanonicalMapping read_mapping(uint8_t head, const uint8_t *bytes, size_t &at, FirstsBefore firsts)
{
    if (head < PAIR_HEAD)
        return CanonicalMapping{2, firsts.two_before + (head & ((1u << NEAR_STEP_BITS) - 1)),
                                second_of((uint8_t)(head >> NEAR_STEP_BITS))};
    if (head < SKIP_HEAD)
        return CanonicalMapping{2, firsts.one_before + unzigzag(read_number(bytes, at)),
                                second_of((uint8_t)(head - PAIR_HEAD))};
    uint32_t difference = head & ((1u << SINGLE_LOW_BITS) - 1);
    if (head & 1u << SINGLE_LOW_BITS)
        difference |= read_number(bytes, at) << SINGLE_LOW_BITS;
    return CanonicalMapping{1, firsts.one_before + unzigzag(difference), 0};
}

}  // namespace

GraphemeProperty grapheme_property(uint32_t c)
{
    if (c < LATIN1_END)
        return latin1_property(c);
    if (c > LAST_CODE_POINT)
        return P::Other;
    P found = (P)run_value(UNICODE_TABLES.grapheme_runs, c);
    if (found == P::HangulSyllable)  // LV where the syllable has no trailing consonant
        return (c - HANGUL_FIRST) % HANGUL_TRAILS == 0 ? P::LV : P::LVT;
    return found;
}

uint8_t combining_class(uint32_t c)
{
    if (c > LAST_CODE_POINT)
        return 0;
    // Before the first mark, the runs give index 0: class 0, the first of the sorted classes.
    return UNICODE_TABLES.combining_classes[run_value(UNICODE_TABLES.combining_runs, c)];
}

// A search by halves, then at most a block's records and the skips between them.
CanonicalMapping canonical_mapping(uint32_t c)
{
    const PackedBlocks &blocks = UNICODE_TABLES.mappings;
    if (c < start_point(blocks, 0) || c > LAST_CODE_POINT)
        return NO_MAPPING;
    Block block = block_holding(blocks, c);
    uint32_t point = block.first_point;
    FirstsBefore firsts = {block.first_point, block.first_point};
    for (size_t at = block.at; at < block.end && point <= c;) {
        uint8_t head = blocks.bytes[at++];
        if (head >= SKIP_HEAD && head < SINGLE_HEAD) {
            point += head == LONG_SKIP_HEAD ? read_number(blocks.bytes, at) : head - SKIP_HEAD + 1u;
            continue;
        }
        CanonicalMapping mapping = read_mapping(head, blocks.bytes, at, firsts);
        if (point == c)
            return mapping;
        firsts = FirstsBefore{firsts.one_before, mapping.first};
        ++point;
    }
    return NO_MAPPING;
}

}  // namespace chars
