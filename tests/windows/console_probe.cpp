// CONPROBE.EXE, for the wine tests, started as MOLVEX.EXE is (windows/entry.c):
// `CONPROBE mode` prints the console's input mode, and whether the program's static objects
// were made before main and are unmade at its exit; `CONPROBE fail` takes the console over
// as MOLVEX.EXE does, then meets a failure of the C++ runtime (memory not to be had), which
// ends the program from deep inside; the mode must be back afterwards all the same.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>

#include "windows/win32_console.h"

namespace {

struct StaticObject {
    bool made = false;
    StaticObject() { made = true; }
    ~StaticObject() { puts("static object unmade"); }
} static_object;

// The start-up gives main no arguments: the word is the command line's last.
const char *last_word()
{
    const char *line = GetCommandLineA();
    const char *space = strrchr(line, ' ');
    return space ? space + 1 : line;
}

}  // namespace

int main()
{
    if (strcmp(last_word(), "mode") == 0) {
        DWORD mode = 0;
        HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
        GetConsoleMode(input, &mode);
        char digits[16];
        _ultoa(mode, digits, 16);  // msvcrt's; its printf comes inlined as mingw-w64's own
        fputs("input mode ", stdout);
        fputs(digits, stdout);
        puts(static_object.made ? ", static object made" : ", static object not made");
        return 0;
    }
    if (strcmp(last_word(), "fail") == 0) {
        win::Win32Console console;
        std::string error;
        if (!console.open(&error) || !console.enter_raw(false, &error))
            return 1;
        std::__throw_bad_alloc();
    }
    return 2;
}
