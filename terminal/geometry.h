// The PC screen a terminal window can be: its size within what a text mode holds, and
// where the cursor stands.
#ifndef MOLVEX_PC_TERMINAL_GEOMETRY_H
#define MOLVEX_PC_TERMINAL_GEOMETRY_H

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "pc/virtual/display.h"

namespace term {

enum : unsigned {
    MAX_COLUMNS = 255,        // the BIOS reports columns in one byte
    MAX_ROWS = 255,           // and rows too
    TEXT_MEMORY = 0x8000,     // bytes of text memory at B800h
    FALLBACK_ROWS = 24,
    FALLBACK_COLUMNS = 80,
};

// An EGA/VGA-class text screen of the window's size, cut to what the text memory holds.
vpc::DisplayConfig screen_for_window(unsigned rows, unsigned columns);

// Finds a cursor position report (ESC [ row ; col R) in what the terminal sent. Returns
// true, with the 0-based position and the bytes before and after it in *rest (keys typed
// ahead), when one is there.
bool take_position_report(std::string &input, unsigned *row, unsigned *col, std::string *rest);

}  // namespace term

#endif
