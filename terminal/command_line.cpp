#include "terminal/command_line.h"

#include "host/command_tail.h"
#include "host/cp437.h"

namespace term {

namespace {

bool holds(const std::string &word, char c)
{
    return word.find(c) != std::string::npos;
}

// The word as the tail's word rules read it back: a word that starts with neither quote
// runs to the next blank, as it is; any other (empty, with a blank, or starting with a
// quote) goes between the quote it does not hold, since a quoted word runs to its quote.
bool quote(const std::string &word, std::string *quoted)
{
    bool opens_quoted = !word.empty() && (word[0] == '\'' || word[0] == '"');
    if (!word.empty() && !holds(word, ' ') && !opens_quoted) {
        *quoted = word;
        return true;
    }
    for (char q : {'\'', '"'}) {
        if (!holds(word, q)) {
            *quoted = q + word + q;
            return true;
        }
    }
    return false;
}

// Why a word has no form in a tail: with a blank in it, it must be quoted and holds both
// quotes; starting with a quote, it is read as quoted by that one and holds the other.
std::string no_form(const std::string &word)
{
    if (holds(word, ' '))
        return "a word with a blank in it cannot hold both kinds of quote";
    char other = word[0] == '"' ? '\'' : '"';
    return std::string("a word that starts with ") + word[0] + " cannot also hold " + other;
}

}  // namespace

bool command_tail(const std::vector<std::string> &words, std::string *tail, std::string *error)
{
    tail->clear();
    for (const std::string &word : words) {
        std::string text, bad, quoted;
        if (!host::utf8_to_cp437(word, &text, &bad)) {
            *error = "'" + bad + "' has no character in code page 437";
            return false;
        }
        if (text.find('\r') != std::string::npos) {
            *error = "a word cannot hold a carriage return";
            return false;
        }
        if (!quote(text, &quoted)) {
            *error = no_form(text);
            return false;
        }
        *tail += (tail->empty() ? "" : " ") + quoted;
    }
    return host::tail_fits(tail->size(), error);
}

}  // namespace term
