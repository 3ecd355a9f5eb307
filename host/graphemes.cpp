#include "host/graphemes.h"

#include "host/unicode_properties.h"

namespace host {

namespace {

using P = GraphemeProperty;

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
    P p = grapheme_property(next);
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
    return grapheme_property(c) == P::ExtendedPictographic;
}

bool is_regional_indicator(uint32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace host
