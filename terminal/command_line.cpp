#include "terminal/command_line.h"

#include "pc/virtual/hex.h"

namespace term {

namespace {

bool holds(const std::u32string &word, char32_t c)
{
    return word.find(c) != std::u32string::npos;
}

// The word as the tail's word rules read it back: a word that starts with neither quote
// runs to the next blank, as it is; any other (empty, with a blank, or starting with a
// quote) goes between the quote it does not hold, since a quoted word runs to its quote.
bool quote(const std::u32string &word, std::u32string *quoted)
{
    bool opens_quoted = !word.empty() && (word[0] == U'\'' || word[0] == U'"');
    if (!word.empty() && !holds(word, U' ') && !opens_quoted) {
        *quoted = word;
        return true;
    }
    for (char32_t q : {U'\'', U'"'}) {
        if (!holds(word, q)) {
            *quoted = q + word + q;
            return true;
        }
    }
    return false;
}

// Why a word has no form in a tail: with a blank in it, it must be quoted and holds both
// quotes; starting with a quote, it is read as quoted by that one and holds the other.
std::string no_form(const std::u32string &word)
{
    if (holds(word, U' '))
        return "a word with a blank in it cannot hold both kinds of quote";
    char first = (char)word[0], other = first == '"' ? '\'' : '"';
    return std::string("a word that starts with ") + first + " cannot also hold " + other;
}

}  // namespace

bool tail_of_arguments(const std::vector<std::string> &words, const CharacterSet &set, std::u32string *tail,
                       std::string *error)
{
    tail->clear();
    for (const std::string &word : words) {
        std::u32string characters, quoted;
        size_t bad_at = 0;
        if (!set.code_points(word, &characters, &bad_at)) {
            *error =
                std::string("a word is no ") + set.name() + " text (byte " + vpc::hex_byte((uint8_t)word[bad_at]) + ")";
            return false;
        }
        if (!quote(characters, &quoted)) {
            *error = no_form(characters);
            return false;
        }
        *tail += U" " + quoted;
    }
    return true;
}

}  // namespace term
