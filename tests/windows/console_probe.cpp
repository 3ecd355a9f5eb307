// CONPROBE.EXE, for the wine tests, started as MOLVEX.EXE is (windows/entry.c):
// `CONPROBE mode` prints the console's input mode, and whether the program's static objects
// were made before main and are unmade at its exit; `CONPROBE fail` takes the console over
// as MOLVEX.EXE does, then meets a failure of the C++ runtime (memory not to be had), which
// ends the program from deep inside; the mode must be back afterwards all the same.
// `CONPROBE hold` takes the console over as MOLVEX.EXE does and says so, then looks at no
// input until a file GO is in the current folder, and shows the first key typed meanwhile.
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

void say(HANDLE output, const wchar_t *text)
{
    DWORD written;
    WriteConsoleW(output, text, (DWORD)wcslen(text), &written, nullptr);
}

// Between its mode set and its first look at the input, MOLVEX.EXE writes the usage text or
// parks the cursor: here that moment lasts until the test has typed.
int hold()
{
    win::Win32Console console;
    std::string error;
    if (!console.open(&error) || !console.enter_raw(false, &error))
        return 1;
    say(console.output(), L"console taken\r\n");
    for (int waited = 0; GetFileAttributesW(L"GO") == INVALID_FILE_ATTRIBUTES && waited < 60000; waited += 20)
        Sleep(20);
    while (WaitForSingleObject(console.input(), 10000) == WAIT_OBJECT_0) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(console.input(), &record, 1, &read) || read != 1)
            break;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            record.Event.KeyEvent.uChar.UnicodeChar) {
            wchar_t line[] = L"key ?\r\n";
            line[4] = record.Event.KeyEvent.uChar.UnicodeChar;
            say(console.output(), line);
            return 0;
        }
    }
    say(console.output(), L"no key\r\n");
    return 3;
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
    if (strcmp(last_word(), "hold") == 0)
        return hold();
    return 2;
}
