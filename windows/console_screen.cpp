#include "windows/console_screen.h"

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
    wchar_t units[2];
    DWORD count = 1;
    if (character > 0xFFFF) {  // two UTF-16 units
        character -= 0x10000;
        units[0] = (wchar_t)(0xD800 + (character >> 10));
        units[1] = (wchar_t)(0xDC00 + (character & 0x3FF));
        count = 2;
    } else {
        units[0] = (wchar_t)character;
    }
    DWORD written;
    WriteConsoleOutputCharacterW(output_, units, count, at(row, col), &written);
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
