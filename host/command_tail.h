// The command tail a front end hands the virtual PC, and what the core will read in it.
#ifndef MOLVEX_HOST_COMMAND_TAIL_H
#define MOLVEX_HOST_COMMAND_TAIL_H

#include <stddef.h>

#include <string>

namespace host {

// Whether a command tail of `length` characters fits the process prefix, as a front end
// must check before it hands one over; if not, false with the message that says so.
bool tail_fits(size_t length, std::string *error);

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
