// molvex: the key prompt in a POSIX terminal. The same core as MOLVEX.COM runs on the
// virtual PC, whose screen and keyboard are the terminal.
#include <stdio.h>

#include <string>
#include <vector>

#include "host/run.h"
#include "terminal/command_line.h"
#include "terminal/help.h"
#include "terminal/standard_streams.h"
#include "terminal/terminal_front_end.h"

int main(int argc, char **argv, char **environment)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    term::HelpText help;
    if (term::help_text(words, &help))
        return term::print_help(help);
    // After the help, whose own write errors must still show; before /dev/tty is opened.
    term::fill_closed_standard_streams();
    // The locale's character set, for the words and the keys alike: from the environment
    // main is given, as no C library function need be looked up for it at a start.
    term::CharacterSet character_set = term::CharacterSet::of_environment(environment);
    std::u32string tail;
    std::string error;
    if (!term::tail_of_arguments(words, character_set, &tail, &error))
        return host::fail("molvex", error);
    term::TerminalFrontEnd front_end(words.size(), character_set);
    return host::run_prompt(front_end, chars::CodePage437(), tail);
}
