#include "windows/win32_console.h"

#include <stdlib.h>

namespace win {

namespace {

// Plain data for the control handler, which runs on a thread of its own, all zeroed (the
// program keeps no initialised writable data): no input guarded is a null handle, which no
// console handle is.
HANDLE guarded_input;
DWORD saved_input_mode;
volatile LONG raw;
bool ctrl_c_is_a_key;
bool restore_at_exit;

void restore_mode()
{
    if (InterlockedExchange(&raw, 0))
        SetConsoleMode(guarded_input, saved_input_mode);
}

// The key record of Ctrl+C, as the console sends it with processed input off.
void queue_ctrl_c()
{
    INPUT_RECORD record = {};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = 'C';
    record.Event.KeyEvent.wVirtualScanCode = 0x2E;
    record.Event.KeyEvent.uChar.UnicodeChar = 0x03;
    record.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
    DWORD written;
    WriteConsoleInputW(guarded_input, &record, 1, &written);
}

// Some consoles raise Ctrl+C as an event even with processed input off: when the prompt
// lists it, it is a key all the same. Every other event ends the program, with the
// console's modes put back first: Ctrl+C and Ctrl+Break with the exit status Windows'
// own handler gives (some consoles' handlers give 0, which reads as an answer), the rest
// by that handler.
BOOL WINAPI on_control_event(DWORD event)
{
    if (event == CTRL_C_EVENT && ctrl_c_is_a_key && raw) {
        queue_ctrl_c();
        return TRUE;
    }
    restore_mode();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        ExitProcess(STATUS_CONTROL_C_EXIT);
    return FALSE;
}

// The input mode set, and in effect before the caller goes on: wine's console, on a
// terminal, makes that terminal raw only when the input is next looked at, and until then the
// terminal echoes a key typed and holds it back as part of a line. A look at the input that
// takes nothing (a peek) has the console apply the mode at once, so that a key typed while
// the usage text is written, or as the cursor is parked, is neither echoed nor held.
BOOL set_input_mode(HANDLE input, DWORD mode)
{
    if (!SetConsoleMode(input, mode))
        return FALSE;
    INPUT_RECORD record;
    DWORD seen;
    PeekConsoleInputW(input, &record, 1, &seen);
    return TRUE;
}

HANDLE open_device(const wchar_t *name)
{
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       0, nullptr);
}

}  // namespace

bool Win32Console::open(std::string *error)
{
    input_ = open_device(L"CONIN$");
    DWORD mode;
    if (input_ == INVALID_HANDLE_VALUE || !GetConsoleMode(input_, &mode)) {
        *error = "no console to read keys from";
        return false;
    }
    output_ = open_device(L"CONOUT$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (output_ == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(output_, &info)) {
        *error = "no console screen to write to";
        return false;
    }
    return true;
}

bool Win32Console::enter_raw(bool ctrl_c_listed, std::string *error)
{
    // exit() from anywhere, the C++ runtime's failure helpers among them, puts the mode back.
    if (!restore_at_exit)
        restore_at_exit = atexit(restore_mode) == 0;
    guarded_input = input_;
    ctrl_c_is_a_key = ctrl_c_listed;
    GetConsoleMode(input_, &saved_input_mode);
    SetConsoleCtrlHandler(on_control_event, TRUE);
    // Ctrl+C not listed stays the console's (processed input): its event reaches every
    // program on the console, the batch file's cmd with it, and the handler above puts the
    // modes back and ends this one. Some consoles (wine's on a terminal, as Debian 13 has it)
    // hand a program with processed input off nothing at all for Ctrl+C.
    DWORD processed = ctrl_c_listed ? ENABLE_PROCESSED_INPUT : 0;
    DWORD mode = saved_input_mode & ~(DWORD)(ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT | processed | ENABLE_MOUSE_INPUT |
                                             ENABLE_WINDOW_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
    InterlockedExchange(&raw, 1);
    if (!set_input_mode(input_, mode)) {
        InterlockedExchange(&raw, 0);
        *error = "cannot set the console's input mode";
        return false;
    }
    return true;
}

void Win32Console::restore()
{
    if (guarded_input == input_)
        restore_mode();
}

void Win32Console::interrupt()
{
    DWORD mode;
    GetConsoleMode(input_, &mode);
    restore();
    bool listed = ctrl_c_is_a_key;
    ctrl_c_is_a_key = false;
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    // The event ends the process from the handler's thread. Still here a while later, the
    // program was started with Ctrl+C ignored: the key is ignored too, and the prompt waits on.
    Sleep(IGNORED_AFTER_MS);
    ctrl_c_is_a_key = listed;
    InterlockedExchange(&raw, 1);
    set_input_mode(input_, mode);
}

}  // namespace win
