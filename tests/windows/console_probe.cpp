// CONPROBE.EXE, for the wine tests: `CONPROBE mode` prints the console's input mode;
// `CONPROBE fail` takes the console over as MOLVEX.EXE does, then meets a failure of the C++
// runtime (memory not to be had), which ends the program from deep inside; the mode must
// be back afterwards all the same.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include "windows/win32_console.h"

int main(int argc, char **argv)
{
    if (argc == 2 && strcmp(argv[1], "mode") == 0) {
        DWORD mode = 0;
        HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
        GetConsoleMode(input, &mode);
        printf("input mode %lx\n", (unsigned long)mode);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "fail") == 0) {
        win::Win32Console console;
        std::string error;
        if (!console.open(&error) || !console.enter_raw(false, &error))
            return 1;
        std::__throw_bad_alloc();
    }
    return 2;
}
