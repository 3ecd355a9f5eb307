// The console's visible window as the virtual PC's screen: cells, a scroll of the whole
// window and the parked cursor become console calls, counted from the window's top left.
#ifndef MOLVEX_WINDOWS_CONSOLE_SCREEN_H
#define MOLVEX_WINDOWS_CONSOLE_SCREEN_H

#include <windows.h>

#include "host/mirrored_screen.h"

namespace win {

class ConsoleScreen : public host::ScreenDevice {
public:
    void set_window(HANDLE output, const SMALL_RECT &window) { output_ = output, window_ = window; }

    void show(unsigned row, unsigned col, uint32_t character) override;
    void scroll_up(unsigned last_row) override;
    void park(unsigned row, unsigned col) override;

private:
    COORD at(unsigned row, unsigned col) const { return {(SHORT)(window_.Left + col), (SHORT)(window_.Top + row)}; }

    HANDLE output_ = INVALID_HANDLE_VALUE;
    SMALL_RECT window_ = {};
};

// The visible window of the console's screen buffer, and where its cursor stands in it.
bool console_window(HANDLE output, SMALL_RECT *window, COORD *cursor);

}  // namespace win

#endif
