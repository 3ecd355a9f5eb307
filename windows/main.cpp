// MOLVEX.EXE: the key prompt in the Windows console. The same core as MOLVEX.COM runs on
// the virtual PC, whose screen and keyboard are the console.
#include <windows.h>

#include <string>

#include "host/run.h"
#include "windows/command_line.h"
#include "windows/console_base_code_page.h"
#include "windows/console_front_end.h"

int main()
{
    const wchar_t *line = GetCommandLineW();
    std::u16string_view arguments = win::arguments_of(std::u16string_view((const char16_t *)line));
    std::u32string tail;
    std::string error;
    if (!win::tail_of_command_line(arguments, &tail, &error))
        return host::fail("MOLVEX", error);
    win::ConsoleFrontEnd front_end;
    return host::run_prompt(front_end, win::ConsoleBaseCodePage(), tail);
}
