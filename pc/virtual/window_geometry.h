// The PC screen a terminal or console window can be: its size within what a text mode
// holds.
#ifndef MOLVEX_PC_VIRTUAL_WINDOW_GEOMETRY_H
#define MOLVEX_PC_VIRTUAL_WINDOW_GEOMETRY_H

#include "pc/virtual/display.h"

namespace vpc {

enum : unsigned {
    MAX_COLUMNS = 255,        // the BIOS reports columns in one byte
    MAX_ROWS = 255,           // and rows too
    TEXT_MEMORY = 0x8000,     // bytes of text memory at B800h
    FALLBACK_ROWS = 24,
    FALLBACK_COLUMNS = 80,
};

// An EGA/VGA-class text screen of the window's size, cut to what the text memory holds.
DisplayConfig screen_for_window(unsigned rows, unsigned columns);

}  // namespace vpc

#endif
