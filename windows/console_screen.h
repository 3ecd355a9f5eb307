// The virtual PC's text screen shown in the console's visible window: cells written, rows
// scrolled and cursor moves become console calls, counted from the window's top left.
#ifndef MOLVEX_WINDOWS_CONSOLE_SCREEN_H
#define MOLVEX_WINDOWS_CONSOLE_SCREEN_H

#include <windows.h>

#include "pc/virtual/display.h"

namespace win {

class ConsoleScreen : public vpc::ScreenObserver {
public:
    ConsoleScreen(HANDLE output, const SMALL_RECT &window, vpc::Display &display)
        : output_(output), window_(window), display_(display) {}

    void cells_written(uint16_t offset, uint16_t cells) override;
    void cells_copied(uint16_t to, uint16_t from, uint16_t cells) override;
    void cursor_moved() override;

private:
    void show_cell(unsigned index);

    HANDLE output_;
    SMALL_RECT window_;
    vpc::Display &display_;
};

// The visible window of the console's screen buffer, and where its cursor stands in it.
bool console_window(HANDLE output, SMALL_RECT *window, COORD *cursor);

}  // namespace win

#endif
