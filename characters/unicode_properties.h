// What segmentation and normalisation ask of a code point, read from the generated tables
// in characters/unicode_tables.cpp. Each answer takes a search by halves and a short step, with
// nothing built at run time: these run for each character of a command line at start-up.
#ifndef MOLVEX_CHARACTERS_UNICODE_PROPERTIES_H
#define MOLVEX_CHARACTERS_UNICODE_PROPERTIES_H

#include <stdint.h>

#include "characters/unicode_tables.h"

namespace chars {

// The grapheme break property with Extended_Pictographic (UAX #29); a Hangul syllable is LV
// or LVT, never HangulSyllable. Other for what is no code point.
GraphemeProperty grapheme_property(uint32_t c);

// The canonical combining class (0 for a starter and for what is no code point).
uint8_t combining_class(uint32_t c);

// A code point's canonical mapping: UnicodeData.txt's decomposition where it has no tag,
// one or two code points, not yet decomposed further.
struct CanonicalMapping {
    unsigned length;  // 0: none
    uint32_t first, second;
};
CanonicalMapping canonical_mapping(uint32_t c);

}  // namespace chars

#endif
