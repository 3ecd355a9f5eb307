#include "terminal/terminal_front_end.h"

#include <signal.h>
#include <stdio.h>

namespace term {

bool TerminalFrontEnd::open(const host::ListedKeys &listed, bool prompt, chars::CharacterKeys &characters,
                            std::string *error)
{
    if (!tty_.open(error))
        return false;
    if (listed.holds('\n') && tty_.cr_becomes_newline()) {
        // Enter and Ctrl+J then both come as a line feed, read as Enter: no key would answer it.
        *error = "the option list cannot hold a line feed: the terminal turns Enter into one (icrnl), "
                 "so it is read as Enter";
        return false;
    }
    if (!prompt)  // why the usage text comes, before it does: the text alone gives no hint
        fprintf(stderr, "molvex: %zu word%s given, 3 expected (molvex --help explains)\n", words_given_,
                words_given_ == 1 ? "" : "s");
    if (!tty_.enter_raw(listed, error))
        return false;
    decoder_.set_newline_is_enter(tty_.cr_becomes_newline());
    decoder_.set_code_page(&characters.code_page());
    decoder_.set_characters(&characters);
    return true;
}

bool TerminalFrontEnd::window_size(unsigned *rows, unsigned *columns)
{
    if (!tty_.size(rows, columns))
        return false;
    screen_.set_columns(*columns);
    return true;
}

bool TerminalFrontEnd::cursor(unsigned *row, unsigned *col)
{
    // The answer is looked for among the bytes that come, and keys typed ahead would be read
    // with them, the usage text's wait then taking one and the rest lost to the next reader:
    // with any waiting, no query, and the cursor is unknown, as from a terminal that does
    // not answer.
    if (tty_.input_waiting())
        return false;
    query_.send();
    return query_.await(row, col);
}

void TerminalFrontEnd::restore()
{
    screen_.flush();
    tty_.restore();
}

// A terminal that hung up never sends a key again, even to a program that ignores SIGHUP
// (run under nohup): the prompt ends as the hangup would have ended it.
int TerminalFrontEnd::hung_up()
{
    fputs("molvex: the terminal hung up\n", stderr);
    return 128 + SIGHUP;
}

}  // namespace term
