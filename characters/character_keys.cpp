#include "characters/character_keys.h"

#include <algorithm>

#include "characters/normalisation.h"

namespace chars {

namespace {

bool is_dressing(uint32_t c)
{
    return (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0xFE0E || c == 0xFE0F;
}

}  // namespace

std::u32string without_dressing(std::u32string_view character)
{
    std::u32string plain;
    for (char32_t c : character)
        if (!is_dressing(c))
            plain += c;
    return plain;
}

void CharacterKeys::type(uint32_t code_point)
{
    if (open_ && breaks_.joins(code_point)) {
        add(code_point);
        return;
    }
    breaks_ = CharacterBreaks();
    breaks_.take(code_point);
    typed_.assign(1, (char32_t)code_point);
}

void CharacterKeys::add(uint32_t code_point)
{
    breaks_.take(code_point);
    typed_ += (char32_t)code_point;
}

bool CharacterKeys::listed(int byte) const
{
    // std::find, not string::find: that calls memchr, one more C library lookup at a start.
    return byte > 0 && std::find(listed_.begin(), listed_.end(), (char)byte) != listed_.end();
}

// Of the listed characters, the first that is the typed one with their dressing set
// aside. A character that is nothing but dressing matches only itself.
int CharacterKeys::folded_listed_byte() const
{
    std::u32string plain = without_dressing(canonical_decomposition(typed_));
    if (plain.empty())
        return -1;
    for (char b : listed_)
        if (without_dressing(code_page_->character_of((uint8_t)b)) == plain)
            return (uint8_t)b;
    return -1;
}

int CharacterKeys::byte() const
{
    int exact = code_page_->byte_of(typed_);
    if (listed(exact))
        return exact;
    int folded = folded_listed_byte();
    return folded >= 0 ? folded : exact;
}

bool CharacterKeys::answers() const
{
    return any_key_ || listed(byte());
}

bool CharacterKeys::expects_more() const
{
    if (breaks_.awaits_more())
        return true;
    for (char32_t c : typed_)
        if (is_extended_pictographic(c))
            return true;
    // Marks may come in any order (ê and a dot below is ệ), so a listed character is longer
    // than the typed one where it starts with the same code point and holds more.
    std::u32string decomposed = canonical_decomposition(typed_);
    for (char b : listed_) {
        std::u32string character = code_page_->character_of((uint8_t)b);
        if (character.size() > decomposed.size() && character[0] == decomposed[0])
            return true;
    }
    return false;
}

vpc::KeyPress CharacterKeys::key(uint8_t modifiers, bool keypad)
{
    int found = byte();
    open_ = !listed(found);
    return RunCodePage::key_for_byte(found, modifiers, keypad);
}

}  // namespace chars
