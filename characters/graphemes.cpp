#include "characters/graphemes.h"

#include "characters/unicode_properties.h"

namespace chars {

namespace {

using P = GraphemeProperty;

bool is_control(P p)
{
    return p == P::Control || p == P::CR || p == P::LF;
}

// Grapheme_Cluster_Break Extend, whatever its Indic_Conjunct_Break.
bool is_extend(P p)
{
    return p == P::Extend || p == P::ConjunctExtend || p == P::ConjunctLinker;
}

// Indic_Conjunct_Break Extend, which ZWJ is too.
bool is_conjunct_extend(P p)
{
    return p == P::ConjunctExtend || p == P::ZWJ;
}

// Whether no boundary falls between the code points so far, ending in `previous`, and `next`
// (UAX #29's rules GB3 to GB13; GB999 breaks everywhere else).
bool no_break(P previous, P next, const CharacterBreaks::Context &context)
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
    if (is_extend(next) || next == P::ZWJ || next == P::SpacingMark || previous == P::Prepend)
        return true;  // GB9, GB9a, GB9b
    if (context.conjunct == CharacterBreaks::Conjunct::Linked && next == P::ConjunctConsonant)
        return true;  // GB9c
    if (context.joiner_after_emoji && next == P::ExtendedPictographic)
        return true;                                                                                    // GB11
    return previous == P::RegionalIndicator && next == P::RegionalIndicator && context.odd_indicators;  // GB12, GB13
}

// Where a conjunct stands after `p`: a consonant starts one, a linker links it, and its
// marks (InCB Extend) leave it as it was.
CharacterBreaks::Conjunct conjunct_after(CharacterBreaks::Conjunct before, P p)
{
    using C = CharacterBreaks::Conjunct;
    if (p == P::ConjunctConsonant)
        return C::Consonant;
    if (before != C::None && p == P::ConjunctLinker)
        return C::Linked;
    return is_conjunct_extend(p) ? before : C::None;
}

}  // namespace

bool CharacterBreaks::take(uint32_t next)
{
    P p = grapheme_property(next);
    bool starts = !started_ || length_ >= MOST_CODE_POINTS || !no_break((P)previous_, p, context_);
    length_ = starts ? 1 : (uint8_t)(length_ + 1);
    context_.joiner_after_emoji = p == P::ZWJ && context_.pictographic;
    context_.pictographic = p == P::ExtendedPictographic || (is_extend(p) && context_.pictographic);
    context_.odd_indicators = p == P::RegionalIndicator && !context_.odd_indicators;
    context_.conjunct = conjunct_after(context_.conjunct, p);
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

}  // namespace chars
