// molvex: the key prompt in a POSIX terminal. The same core as MOLVEX.COM runs on the
// virtual PC, whose screen and keyboard are the terminal.
#include <stdio.h>

#include <string>
#include <vector>

#include "command/process.h"
#include "pc/virtual/virtual_pc.h"
#include "pc/virtual/window_geometry.h"
#include "terminal/command_line.h"
#include "terminal/cp437.h"
#include "terminal/help.h"
#include "terminal/key_decoder.h"
#include "terminal/local_clock.h"
#include "terminal/position_query.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_screen.h"
#include "terminal/tty.h"

namespace {

const int FAILURE = 255;  // as after the usage text: the prompt did not run

int fail(const std::string &message)
{
    fprintf(stderr, "molvex: %s\n", message.c_str());
    return FAILURE;
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (const char *text = term::help_text(words))
        return fputs(text, stdout) < 0 || fflush(stdout) != 0 ? FAILURE : 0;
    std::string tail, error;
    if (!term::command_tail(words, &tail, &error))
        return fail(error);
    // Three words are the prompt, which writes nothing and parks the cursor: it needs no
    // start position. Any other count prints the usage text from the cursor.
    bool prompt = words.size() == 3;
    std::string listed, bad;
    if (prompt)
        term::utf8_to_cp437(words[2], &listed, &bad);

    term::Tty tty;
    if (!tty.open(&error))
        return fail(error);
    if (!prompt)  // why the usage text comes, before it does: the text alone gives no hint
        fprintf(stderr, "molvex: %zu word%s given, 3 expected (molvex --help explains)\n", words.size(),
                words.size() == 1 ? "" : "s");
    if (!tty.enter_raw(listed, &error))
        return fail(error);

    unsigned rows = 0, columns = 0;
    tty.size(&rows, &columns);
    vpc::DisplayConfig display = vpc::screen_for_window(rows, columns);
    term::KeyDecoder decoder;
    decoder.set_newline_is_enter(tty.cr_becomes_newline());
    term::PositionQuery query(tty, decoder);
    unsigned row = 0, col = 0;
    if (!prompt) {
        query.send();
        if (!query.await(&row, &col))
            row = display.rows - 1u, col = 0;  // no answer: output starts on the last row
    }
    display.cursor_row = (uint8_t)(row < display.rows ? row : display.rows - 1u);
    display.cursor_col = (uint8_t)(col < display.columns ? col : display.columns - 1u);

    term::TerminalKeys keys(tty, decoder, listed);
    term::LocalClock clock;
    vpc::VirtualPc pc(display, keys, clock);
    term::TerminalScreen screen(tty, pc.display());
    pc.display().observer = &screen;
    pc.set_command_tail(tail);

    vpc::Halt halt = vpc::run_core(pc, program_start);
    screen.flush();
    query.settle();
    tty.restore();
    if (halt != vpc::Halt::Exited)
        return fail("stopped: " + pc.fault());
    return pc.exit_code();
}
