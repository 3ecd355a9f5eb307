// What `molvex --help` and `molvex --version` print.
#ifndef MOLVEX_TERMINAL_HELP_H
#define MOLVEX_TERMINAL_HELP_H

#include <string>
#include <vector>

namespace term {

struct HelpText {
    const char *text;
    const char *what;  // its name in a message: "the help text", "the version"
};

// The text for a command line that asks for help or the version, or false for any other:
// such a command line never reaches the prompt.
bool help_text(const std::vector<std::string> &words, HelpText *help);

// Writes it on standard output: 0, or on a write error FAILURE with one line on standard
// error that says why.
int print_help(const HelpText &help);

}  // namespace term

#endif
