// The terminal as the virtual PC's screen: cells, a scroll of the whole window and the
// parked cursor become terminal output.
#ifndef MOLVEX_TERMINAL_TERMINAL_SCREEN_H
#define MOLVEX_TERMINAL_TERMINAL_SCREEN_H

#include <string>

#include "host/mirrored_screen.h"
#include "terminal/tty.h"

namespace term {

class TerminalScreen : public host::ScreenDevice {
public:
    explicit TerminalScreen(Tty &tty) : tty_(tty) {}

    // The terminal's width, for its last column.
    void set_columns(unsigned columns) { columns_ = columns; }

    void show(unsigned row, unsigned col, uint32_t character) override;
    void scroll_up(unsigned last_row) override;
    void park(unsigned row, unsigned col) override;

    // The output so far, sent.
    void flush();

private:
    static std::string cursor_sequence(unsigned row, unsigned col);
    void move_to(unsigned row, unsigned col);

    Tty &tty_;
    unsigned columns_ = 80;
    std::string out_;
    unsigned next_row_ = ~0u, next_col_ = ~0u;  // the cell the terminal's cursor would write next
};

}  // namespace term

#endif
