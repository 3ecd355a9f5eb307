// The command tail a DOS program would get for the words a shell passes.
#ifndef MOLVEX_TERMINAL_COMMAND_LINE_H
#define MOLVEX_TERMINAL_COMMAND_LINE_H

#include <string>
#include <vector>

#include "terminal/character_set.h"

namespace term {

// The tail as COMMAND.COM lays it out, as characters: a blank, then the words joined with
// blanks, a word that is empty, holds a blank or starts with a quote quoted, so that the
// tail splits back into the very same words, read in the terminal's character set. False,
// with a message, when a word is no text in that set or cannot be put in a tail.
bool tail_of_arguments(const std::vector<std::string> &words, const CharacterSet &set, std::u32string *tail,
                       std::string *error);

}  // namespace term

#endif
