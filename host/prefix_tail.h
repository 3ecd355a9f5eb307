// The command tail a front end hands the virtual PC, and what the core will read in it.
#ifndef MOLVEX_HOST_PREFIX_TAIL_H
#define MOLVEX_HOST_PREFIX_TAIL_H

#include <stddef.h>

#include <string>
#include <string_view>

#include "characters/run_code_page.h"

namespace host {

// Whether a command tail of `length` characters fits the process prefix, as a front end
// must check before it hands one over; if not, false with the message that says so.
bool tail_fits(size_t length, std::string *error);

// The bytes of a tail, given as its characters (tail_characters), in the run's code page:
// one byte for each character as the user sees it. False, with the message that says why,
// for a tail that holds a carriage return (which would end it) or that the process prefix
// cannot hold.
bool tail_of(const chars::RunCodePage &code_page, const std::vector<std::u32string> &characters, std::string *tail,
             std::string *error);
// The same from its code points. Inline, so that a program that never calls it holds none
// of it (MOLVEX.EXE's size).
inline bool tail_of(const chars::RunCodePage &code_page, std::u32string_view characters, std::string *tail,
                    std::string *error)
{
    return tail_of(code_page, chars::tail_characters(characters), tail, error);
}

// The tail's words as the core's own word rules split them: how many, and the option list
// (the third of exactly three, or empty).
struct TailWords {
    unsigned count = 0;
    std::string option_list;
    bool prompt() const { return count == 3; }
};
TailWords tail_words(const std::string &tail);

}  // namespace host

#endif
