// What `molvex --help` and `molvex --version` print.
#ifndef MOLVEX_TERMINAL_HELP_H
#define MOLVEX_TERMINAL_HELP_H

#include <string>
#include <vector>

namespace term {

// The text for a command line that asks for help or the version, or null for any other:
// such a command line never reaches the prompt.
const char *help_text(const std::vector<std::string> &words);

}  // namespace term

#endif
