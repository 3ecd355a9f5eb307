#include "terminal/command_line.h"

#include "host/command_tail.h"
#include "host/cp437.h"

namespace term {

namespace {

// The word as the tail's word rules read it back.
bool quote(const std::string &word, std::string *quoted)
{
    bool plain = !word.empty() && word.find(' ') == std::string::npos && word[0] != '\'' && word[0] != '"';
    if (plain) {
        *quoted = word;
        return true;
    }
    for (char q : {'\'', '"'}) {
        if (word.find(q) == std::string::npos) {
            *quoted = q + word + q;
            return true;
        }
    }
    return false;  // both quotes and a blank: no quoting gives it back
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
            *error = "a word cannot hold both kinds of quote and a blank";
            return false;
        }
        *tail += (tail->empty() ? "" : " ") + quoted;
    }
    return host::tail_fits(tail->size(), error);
}

}  // namespace term
