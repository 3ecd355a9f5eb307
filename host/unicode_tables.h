// The Unicode Character Database's tables that segmentation and normalisation read, as
// scripts/unicode_tables.py writes them into host/unicode_tables.cpp.
#ifndef MOLVEX_HOST_UNICODE_TABLES_H
#define MOLVEX_HOST_UNICODE_TABLES_H

#include <stddef.h>
#include <stdint.h>

namespace host {

// Grapheme_Cluster_Break values, Extended_Pictographic (which no code point with another
// value has) and the Hangul syllables, whose LV or LVT follows from the code point.
enum class GraphemeProperty : uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
    ExtendedPictographic,
    HangulSyllable,
};

struct UnicodeTables {
    const uint32_t *grapheme_runs;  // code point << 4 | property, where each run starts
    size_t grapheme_run_count;
    const uint32_t *combining_runs;  // code point << 8 | class, where each run starts
    size_t combining_run_count;
    const uint32_t *mapping_keys;    // code point | index of the second in mapping_seconds << 21
    const uint16_t *mapping_firsts;  // FFFFh: in mapping_wide_firsts
    size_t mapping_count;
    const uint32_t *mapping_wide_firsts;  // pairs: code point, first of its mapping
    size_t mapping_wide_count;
    const uint32_t *mapping_seconds;  // from index 1
};

extern const UnicodeTables UNICODE_TABLES;

}  // namespace host

#endif
