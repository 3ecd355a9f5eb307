// MOLVEX.EXE: the key prompt in the Windows console. The same core as MOLVEX.COM runs on
// the virtual PC, whose screen and keyboard are the console.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "command/process.h"
#include "pc/virtual/virtual_pc.h"
#include "pc/virtual/window_geometry.h"
#include "text/words.h"
#include "windows/command_line.h"
#include "windows/console.h"
#include "windows/console_code_page.h"
#include "windows/console_keys.h"
#include "windows/console_screen.h"
#include "windows/system_clock.h"

namespace {

const int FAILURE = 255;  // as after the usage text: the prompt did not run

int fail(const std::string &message)
{
    fputs(("MOLVEX: " + message + "\n").c_str(), stderr);
    fflush(stderr);
    return FAILURE;
}

// The option list as the core will read it: the third of exactly three words.
std::string option_list(const std::string &tail)
{
    char area[TAIL_AREA_BYTES] = {};
    tail.copy(area, sizeof area - 1);
    area[tail.size()] = '\r';
    const CommandTail *words = normalise_tail(area);
    char word[WORD_BYTES] = {};
    if (word_count(words) == 3)
        fetch_word(words, 3, word);
    return word;
}

}  // namespace

int main()
{
    win::ConsoleCodePage code_page;
    const wchar_t *line = GetCommandLineW();
    std::u16string_view arguments = win::arguments_of(std::u16string_view((const char16_t *)line));
    std::string tail, error;
    if (!win::command_tail(arguments, code_page, &tail, &error))
        return fail(error);

    win::Console console;
    std::string listed = option_list(tail);
    if (!console.open(&error) || !console.enter_raw(listed.find('\x03') != std::string::npos, &error))
        return fail(error);

    SMALL_RECT window;
    COORD cursor;
    win::console_window(console.output(), &window, &cursor);
    vpc::DisplayConfig display =
        vpc::screen_for_window((unsigned)(window.Bottom - window.Top + 1), (unsigned)(window.Right - window.Left + 1));
    display.cursor_row = (uint8_t)(cursor.Y >= 0 && cursor.Y < display.rows ? cursor.Y : display.rows - 1);
    display.cursor_col = (uint8_t)(cursor.X >= 0 && cursor.X < display.columns ? cursor.X : 0);

    win::ConsoleKeys keys(console, code_page, listed);
    win::SystemClock clock;
    vpc::VirtualPc pc(display, keys, clock);
    win::ConsoleScreen screen(console.output(), window, pc.display());
    pc.display().observer = &screen;
    pc.set_command_tail(tail);

    vpc::Halt halt = vpc::run_core(pc, program_start);
    console.restore();
    if (halt != vpc::Halt::Exited)
        return fail("stopped: " + pc.fault());
    return pc.exit_code();
}
