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

int main(int argc, char **argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    term::HelpText help;
    if (term::help_text(words, &help))
        return term::print_help(help);
    // After the help, whose own write errors must still show; before /dev/tty is opened.
    term::fill_closed_standard_streams();
    std::u32string tail;
    std::string error;
    if (!term::tail_of_arguments(words, &tail, &error))
        return host::fail("molvex", error);
    term::TerminalFrontEnd front_end(words.size());
    return host::run_prompt(front_end, host::CodePage437(), tail);
}
