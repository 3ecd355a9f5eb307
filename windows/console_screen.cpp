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
void ConsoleScreen::show_cell(unsigned index)
{
    const vpc::DisplayConfig &geometry = display_.config();
    if (index >= (unsigned)geometry.columns * geometry.rows)
        return;  // outside the screen: the window has no such cell
    unsigned row = index / geometry.columns, col = index % geometry.columns;
    char byte = (char)display_.cell(row, col);
    wchar_t shown = L' ';
    if (byte)  // the PC's glyphs for control bytes, never their control meaning
        MultiByteToWideChar(GetConsoleOutputCP(), MB_USEGLYPHCHARS, &byte, 1, &shown, 1);
    COORD at = {(SHORT)(window_.Left + col), (SHORT)(window_.Top + row)};
    DWORD written;
    WriteConsoleOutputCharacterW(output_, &shown, 1, at, &written);
}

void ConsoleScreen::cells_written(uint16_t offset, uint16_t cells)
{
    for (unsigned i = 0; i < cells; ++i)
        show_cell(offset / 2u + i);
}

void ConsoleScreen::cells_copied(uint16_t to, uint16_t from, uint16_t cells)
{
    const vpc::DisplayConfig &geometry = display_.config();
    unsigned row_bytes = geometry.columns * 2u;
    if (to == 0 && from == row_bytes && cells == geometry.columns * (geometry.rows - 1u)) {
        // The whole screen moved up a row: the window's rows move up, colours and all.
        SMALL_RECT below_top = window_;
        below_top.Top = (SHORT)(window_.Top + 1);
        COORD top = {window_.Left, window_.Top};
        CHAR_INFO fill = {};
        fill.Char.UnicodeChar = L' ';
        fill.Attributes = 0x07;
        ScrollConsoleScreenBufferW(output_, &below_top, &window_, top, &fill);
        return;
    }
    cells_written(to, cells);
}

void ConsoleScreen::cursor_moved()
{
    COORD at = {(SHORT)(window_.Left + display_.cursor_col()), (SHORT)(window_.Top + display_.cursor_row())};
    SetConsoleCursorPosition(output_, at);
}

}  // namespace win
