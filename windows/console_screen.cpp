#include "windows/console_screen.h"

#include "characters/unicode.h"

namespace win {

bool console_window(HANDLE output, SMALL_RECT *window, COORD *cursor)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output, &info))
        return false;
    *window = info.srWindow;
    cursor->X = (SHORT)(info.dwCursorPosition.X - info.srWindow.Left);
    cursor->Y = (SHORT)(info.dwCursorPosition.Y - info.srWindow.Top);
    return true;
}

// The character only: the console keeps each cell's colours, as a console program that
// writes text does.
void ConsoleScreen::show(unsigned row, unsigned col, uint32_t character)
{
    char16_t units[2];
    DWORD count = (DWORD)chars::to_utf16(character, units);
    DWORD written;
    WriteConsoleOutputCharacterW(output_, (const wchar_t *)units, count, at(row, col), &written);
}

// The window's rows move up, colours and all, and its last row is blank: the window is
// the console's visible one, whose last row that is.
void ConsoleScreen::scroll_up(unsigned)
{
    SMALL_RECT below_top = window_;
    below_top.Top = (SHORT)(window_.Top + 1);
    CHAR_INFO fill = {};
    fill.Char.UnicodeChar = L' ';
    fill.Attributes = 0x07;
    ScrollConsoleScreenBufferW(output_, &below_top, &window_, at(0, 0), &fill);
}

void ConsoleScreen::park(unsigned row, unsigned col)
{
    SetConsoleCursorPosition(output_, at(row, col));
}

}  // namespace win
