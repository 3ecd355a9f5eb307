// Characters as the user sees them: Unicode's extended grapheme clusters (UAX #29), in the
// Unicode version of the tables in characters/unicode_tables.cpp. A flag, an emoji with its skin
// tone, a keycap or a letter with its combining accents is one character of several code
// points.
#ifndef MOLVEX_CHARACTERS_GRAPHEMES_H
#define MOLVEX_CHARACTERS_GRAPHEMES_H

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

namespace chars {

// The boundaries in a stream of code points, taken one at a time: what a typed character is
// made of is known only as its code points come. Plain data, cheap to copy, so that a caller
// can ask about a code point without taking it.
class CharacterBreaks {
public:
    // A character of more code points than this is cut there, the rest a character of its
    // own: no keyboard sends a longer one (Unicode's stream-safe text has at most 30 marks
    // in a row), and the work of matching a typed or listed character stays bounded.
    static constexpr unsigned MOST_CODE_POINTS = 32;

    // Takes the next code point: true when a new character starts with it (the first code
    // point always starts one), false when it joins the character before it.
    bool take(uint32_t next);
    // Whether `next` would join the character taken so far, without taking it. False before
    // any code point was taken.
    bool joins(uint32_t next) const;
    // Whether the character so far cannot end here as a keyboard sends it: half a flag, or
    // an emoji and a joiner, whose other half or next emoji comes with it.
    bool awaits_more() const { return context_.odd_indicators || context_.joiner_after_emoji; }

    // What the rules that look back past the previous code point need of the code points so
    // far.
    enum class Conjunct : uint8_t {
        None,
        Consonant,  // an Indic consonant and its marks (GB9c)
        Linked,     // ... and a linker among them, after which another consonant joins
    };
    struct Context {
        bool pictographic = false;        // they end in an emoji and its extenders (GB11)
        bool joiner_after_emoji = false;  // ... and then a zero-width joiner
        bool odd_indicators = false;      // an odd number of regional indicators ends them (GB12, GB13)
        Conjunct conjunct = Conjunct::None;
    };

private:
    bool started_ = false;
    uint8_t length_ = 0;    // code points in the character so far
    uint8_t previous_ = 0;  // the previous code point's break property
    Context context_;
};

// A text's characters, in order; none is empty, and their concatenation is the text.
std::vector<std::u32string> split_characters(std::u32string_view text);

// What the key reading asks about: emoji, which a keyboard sends with more code points after
// them (skin tones, selectors, joiners).
bool is_extended_pictographic(uint32_t c);

}  // namespace chars

#endif
