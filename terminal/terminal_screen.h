// The virtual PC's text screen shown on the terminal: cells written, rows scrolled and
// cursor moves become terminal output.
#ifndef MOLVEX_TERMINAL_TERMINAL_SCREEN_H
#define MOLVEX_TERMINAL_TERMINAL_SCREEN_H

#include <string>

#include "terminal/tty.h"
#include "pc/virtual/display.h"

namespace term {

class TerminalScreen : public vpc::ScreenObserver {
public:
    TerminalScreen(Tty &tty, vpc::Display &display) : tty_(tty), display_(display) {}

    void cells_written(uint16_t offset, uint16_t cells) override;
    void cells_copied(uint16_t to, uint16_t from, uint16_t cells) override;
    void cursor_moved() override;

    // The output so far, sent.
    void flush();

private:
    static std::string cursor_sequence(unsigned row, unsigned col);
    void show_cell(unsigned index);
    void move_to(unsigned row, unsigned col);

    Tty &tty_;
    vpc::Display &display_;
    std::string out_;
    unsigned next_index_ = ~0u;  // the cell the terminal's cursor would write next
};

}  // namespace term

#endif
