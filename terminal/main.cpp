// molvex: the key prompt in a POSIX terminal. The same core as MOLVEX.COM runs on the
// virtual PC, whose screen and keyboard are the terminal.
#include <stdio.h>

#include <string>
#include <vector>

#include "terminal/command_line.h"
#include "terminal/geometry.h"
#include "terminal/key_decoder.h"
#include "terminal/local_clock.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_screen.h"
#include "terminal/tty.h"
#include "pc/virtual/virtual_pc.h"

namespace {

const int FAILURE = 255;  // as after the usage text: the prompt did not run
const int POSITION_REPORT_MS = 300;

int fail(const std::string &message)
{
    fprintf(stderr, "molvex: %s\n", message.c_str());
    return FAILURE;
}

// Asks the terminal where its cursor is. Keys typed ahead of the answer are kept for the
// prompt. False when the terminal does not answer in time.
bool ask_cursor(term::Tty &tty, term::KeyDecoder &typed_ahead, unsigned *row, unsigned *col)
{
    tty.write("\x1b[6n");
    std::string input, rest;
    bool found = false;
    for (int waited = 0; !found && waited < POSITION_REPORT_MS; waited += 20) {
        uint8_t bytes[64];
        size_t n = tty.read(bytes, sizeof bytes, 20);
        input.append((const char *)bytes, n);
        found = term::take_position_report(input, row, col, &rest);
    }
    const std::string &keys = found ? rest : input;
    typed_ahead.feed((const uint8_t *)keys.data(), keys.size());
    return found;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string tail, error;
    if (!term::command_tail(std::vector<std::string>(argv + 1, argv + argc), &tail, &error))
        return fail(error);

    term::Tty tty;
    if (!tty.open(&error) || !tty.enter_raw(&error))
        return fail(error);

    unsigned rows = 0, columns = 0;
    tty.size(&rows, &columns);
    vpc::DisplayConfig display = term::screen_for_window(rows, columns);
    term::KeyDecoder decoder;
    unsigned row = display.rows - 1u, col = 0;  // no answer: output starts on the last row
    ask_cursor(tty, decoder, &row, &col);
    display.cursor_row = (uint8_t)(row < display.rows ? row : display.rows - 1u);
    display.cursor_col = (uint8_t)(col < display.columns ? col : display.columns - 1u);

    term::TerminalKeys keys(tty, decoder);
    term::LocalClock clock;
    vpc::VirtualPc pc(display, keys, clock);
    term::TerminalScreen screen(tty, pc.display());
    pc.display().observer = &screen;
    pc.set_command_tail(tail);

    vpc::Halt halt = vpc::run_core(pc);
    screen.flush();
    tty.restore();
    if (halt != vpc::Halt::Exited)
        return fail("stopped: " + pc.fault());
    return pc.exit_code();
}
