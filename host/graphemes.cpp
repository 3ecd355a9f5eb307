#include "host/graphemes.h"

#include "host/unicode_tables.h"

namespace host {

namespace {

using P = GraphemeProperty;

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

const uint32_t HANGUL_FIRST = 0xAC00, HANGUL_TRAILS = 28;

P property_of(uint32_t c)
{
    if (c > 0x10FFFF)
        return P::Other;
    P found = (P)run_value(UNICODE_TABLES.grapheme_runs, UNICODE_TABLES.grapheme_run_count, c, 4);
    if (found == P::HangulSyllable)  // LV where the syllable has no trailing consonant
        return (c - HANGUL_FIRST) % HANGUL_TRAILS == 0 ? P::LV : P::LVT;
    return found;
}

bool is_control(P p)
{
    return p == P::Control || p == P::CR || p == P::LF;
}

// Whether no boundary falls between the code points so far, ending in `previous`, and `next`
// (UAX #29's rules GB3 to GB13; GB999 breaks everywhere else).
bool no_break(P previous, P next, bool joiner_after_emoji, bool odd_indicators)
{
    if (previous == P::CR && next == P::LF)
        return true;  // GB3
    if (is_control(previous) || is_control(next))
        return false;  // GB4, GB5
    if (previous == P::L && (next == P::L || next == P::V || next == P::LV || next == P::LVT))
        return true;  // GB6
    if ((previous == P::LV || previous == P::V) && (next == P::V || next == P::T))
        return true;  // GB7
    if ((previous == P::LVT || previous == P::T) && next == P::T)
        return true;  // GB8
    if (next == P::Extend || next == P::ZWJ || next == P::SpacingMark || previous == P::Prepend)
        return true;  // GB9, GB9a, GB9b
    if (joiner_after_emoji && next == P::ExtendedPictographic)
        return true;                                                                            // GB11
    return previous == P::RegionalIndicator && next == P::RegionalIndicator && odd_indicators;  // GB12, GB13
}

}  // namespace

bool CharacterBreaks::take(uint32_t next)
{
    P p = property_of(next);
    bool starts =
        !started_ || length_ >= MOST_CODE_POINTS || !no_break((P)previous_, p, joiner_after_emoji_, odd_indicators_);
    length_ = starts ? 1 : (uint8_t)(length_ + 1);
    joiner_after_emoji_ = p == P::ZWJ && pictographic_;
    pictographic_ = p == P::ExtendedPictographic || (p == P::Extend && pictographic_);
    odd_indicators_ = p == P::RegionalIndicator && !odd_indicators_;
    previous_ = (uint8_t)p;
    started_ = true;
    return starts;
}

bool CharacterBreaks::joins(uint32_t next) const
{
    CharacterBreaks after = *this;
    return started_ && !after.take(next);
}

std::vector<std::u32string> split_characters(std::u32string_view text)
{
    std::vector<std::u32string> characters;
    CharacterBreaks breaks;
    for (char32_t c : text) {
        if (breaks.take(c))
            characters.emplace_back();
        characters.back() += c;
    }
    return characters;
}

bool is_extended_pictographic(uint32_t c)
{
    return property_of(c) == P::ExtendedPictographic;
}

bool is_regional_indicator(uint32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace host
