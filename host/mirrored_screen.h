// The virtual PC's text screen mirrored onto a real one, a terminal or a console window:
// cells written, the screen scrolled and the cursor moved become the device's own three
// operations, in the window's rows.
#ifndef MOLVEX_HOST_MIRRORED_SCREEN_H
#define MOLVEX_HOST_MIRRORED_SCREEN_H

#include <stdint.h>

#include "characters/run_code_page.h"
#include "host/geometry.h"
#include "pc/virtual/display.h"

namespace host {

// What a front end's screen does. Rows and columns count from the window's top left.
class ScreenDevice {
public:
    // Shows a character at a cell, colours left as they are.
    virtual void show(unsigned row, unsigned col, uint32_t character) = 0;
    // Moves the whole window up a row, as a line feed on its last row, `last_row`, does.
    virtual void scroll_up(unsigned last_row) = 0;
    // Puts the cursor at a cell; what was shown so far is on screen afterwards.
    virtual void park(unsigned row, unsigned col) = 0;

protected:
    ~ScreenDevice() = default;  // never destroyed through this interface: no destructor in its table
};

class MirroredScreen : public vpc::ScreenObserver {
public:
    // Each cell's byte is shown as its character in the run's code page.
    MirroredScreen(ScreenDevice &device, const vpc::Display &display, const Placement &placement,
                   const chars::RunCodePage &code_page)
        : device_(device), display_(display), top_(placement.top), at_bottom_(placement.at_bottom),
          window_rows_(placement.window_rows), window_columns_(placement.window_columns), code_page_(code_page)
    {
    }

    void cells_written(uint16_t offset, uint16_t cells) override;
    void cells_copied(uint16_t to, uint16_t from, uint16_t cells) override;
    // The cursor parked at the window's cell; a position beyond the window, at its edge (its
    // last row, its last column), as a terminal puts it, and so on every front end.
    void cursor_moved() override;

private:
    void show_cell(unsigned index);

    ScreenDevice &device_;
    const vpc::Display &display_;
    unsigned top_;
    bool at_bottom_;
    unsigned window_rows_, window_columns_;
    const chars::RunCodePage &code_page_;
};

}  // namespace host

#endif
