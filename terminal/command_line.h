// The command tail a DOS program would get for the words a shell passes.
#ifndef MOLVEX_TERMINAL_COMMAND_LINE_H
#define MOLVEX_TERMINAL_COMMAND_LINE_H

#include <string>
#include <vector>

namespace term {

// Joins the words with blanks, in code page 437, quoting a word that is empty, holds a
// blank or starts with a quote, so that the tail splits back into the very same words.
// False, with a message, when a word cannot be put in a tail.
bool command_tail(const std::vector<std::string> &words, std::string *tail, std::string *error);

}  // namespace term

#endif
