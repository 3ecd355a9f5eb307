// The Unicode Character Database's tables that characters/unicode_properties.cpp reads, as
// scripts/unicode_tables.py writes them into characters/unicode_tables.cpp, with the values
// and record heads they are written in (characters/unicode_tables_layout.h, which it writes
// too). MOLVEX.EXE carries them, so they are packed: records of one byte to a few, cut into
// blocks that each decode from their own start, and found by a search by halves over the
// blocks' starts. A number of several bytes is read a byte at a time, whatever the machine's
// byte order.
#ifndef MOLVEX_CHARACTERS_UNICODE_TABLES_H
#define MOLVEX_CHARACTERS_UNICODE_TABLES_H

#include <stddef.h>
#include <stdint.h>

#include "characters/unicode_tables_layout.h"

namespace chars {

// Records in bytes, in blocks, as records of varying length cannot be searched by halves:
// the blocks' starts can, and a block then decodes from its own start. A start is the code
// point of the block's first record << offset_bits | that record's byte offset, in code
// point order. Before the first block's code point, every code point has the table's
// default (0, or no mapping).
//
// "A number" in a record is 7 bits a byte, low bits first, the top bit set in every byte
// but its last; a signed one is zigzagged (2n for n >= 0, -2n - 1 below), so that small
// differences of either sign take a byte.
struct PackedBlocks {
    const uint8_t *bytes;
    const uint32_t *starts;
    uint16_t size;  // the counts and bits in as few bytes as they take, for MOLVEX.EXE's size
    uint16_t block_count;
    uint8_t offset_bits;
};

// Runs of code points of one value, a record each: a byte of the value in its low value_bits
// and the run's length above it, or a length of 0 there and the length as a number after
// it. Most runs are short (a few marks, then a few letters), so most records are that byte.
// The last run reaches beyond U+10FFFF.
struct RunTable {
    PackedBlocks blocks;
    uint8_t value_bits;
};

// Canonical mappings, a record for each code point that has one, in order; a block starts
// with a mapping. A record's first is given from the firsts of the mappings of the two
// records before it in the block (at the block's start, from the record's own code point).
// Its first byte, its head:
// - below PAIR_HEAD, sssss tt: a near mapping of two, whose second is mapping_seconds[sssss]
//   (the marks most letters take come first there) and whose first is the first two records
//   before, tt (NEAR_STEP_BITS) further on: a letter's cases take turns (A with a mark, a
//   with it, B with it, b with it), so a letter's accented forms mostly take this byte alone;
// - PAIR_HEAD to SKIP_HEAD - 1: a mapping of two; its second is mapping_seconds[head -
//   PAIR_HEAD] (a few dozen marks serve them all), its first follows as a signed number,
//   its difference from the first of the record before, which mostly takes a byte;
// - SKIP_HEAD to LONG_SKIP_HEAD - 1: no mapping, but 1 to LONG_SKIP_HEAD - SKIP_HEAD code
//   points without one between the record before and the next; LONG_SKIP_HEAD: their count
//   follows as a number;
// - SINGLE_HEAD and above, 11 m ddddd: a mapping of one, its code point given as the
//   difference from the first before, zigzagged: ddddd its SINGLE_LOW_BITS low bits and,
//   where m is 1, the rest as a number after it (the compatibility ideographs' targets jump
//   about: a byte or two more).
struct UnicodeTables {
    RunTable grapheme_runs;   // GraphemeProperty, after Latin-1 (which the reader answers by rule)
    RunTable combining_runs;  // the index of the class in combining_classes
    const uint8_t *combining_classes;
    PackedBlocks mappings;
    const uint16_t *mapping_seconds;  // the low 16 bits: those from plane_1_start on are in plane 1
    uint8_t plane_1_start;            // the index in mapping_seconds of plane 1's first
};

extern const UnicodeTables UNICODE_TABLES;

}  // namespace chars

#endif
