// The virtual PC's text screen mirrored onto a real one, a terminal or a console window:
// cells written, the screen scrolled and the cursor moved become the device's own three
// operations, in the window's rows.
#ifndef MOLVEX_HOST_MIRRORED_SCREEN_H
#define MOLVEX_HOST_MIRRORED_SCREEN_H

#include <stdint.h>

#include "host/geometry.h"
#include "pc/virtual/display.h"

namespace host {

// What a front end's screen does. Rows and columns count from the window's top left.
class ScreenDevice {
public:
    virtual ~ScreenDevice() = default;
    // Shows the character of a text memory byte at a cell, colours left as they are.
    virtual void show(unsigned row, unsigned col, uint8_t byte) = 0;
    // Moves the whole window up a row, as a line feed on its last row does.
    virtual void scroll_up() = 0;
    // Puts the cursor at a cell; what was shown so far is on screen afterwards.
    virtual void park(unsigned row, unsigned col) = 0;
};

class MirroredScreen : public vpc::ScreenObserver {
public:
    MirroredScreen(ScreenDevice &device, const vpc::Display &display, const Placement &placement)
        : device_(device), display_(display), top_(placement.top), at_bottom_(placement.at_bottom) {}

    void cells_written(uint16_t offset, uint16_t cells) override;
    void cells_copied(uint16_t to, uint16_t from, uint16_t cells) override;
    void cursor_moved() override;

private:
    void show_cell(unsigned index);

    ScreenDevice &device_;
    const vpc::Display &display_;
    unsigned top_;
    bool at_bottom_;
};

}  // namespace host

#endif
