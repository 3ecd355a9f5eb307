// Canonical equivalence (UAX #15): the canonical decomposition, Normalization Form D, so
// that precomposed é and e with U+0301, or a Hangul syllable and its jamo, compare equal.
#ifndef MOLVEX_CHARACTERS_NORMALISATION_H
#define MOLVEX_CHARACTERS_NORMALISATION_H

#include <stdint.h>

#include <string>
#include <string_view>

namespace chars {

// NFD: each code point decomposed canonically and fully (Hangul syllables by the algorithm),
// then the combining marks put in canonical order. Code points that are no Unicode scalar
// values pass through unchanged.
std::u32string canonical_decomposition(std::u32string_view text);

}  // namespace chars

#endif
