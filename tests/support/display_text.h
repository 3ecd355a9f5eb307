// A display's text as a test writes and reads it: rows of characters, attributes aside.
#ifndef MOLVEX_TESTS_SUPPORT_DISPLAY_TEXT_H
#define MOLVEX_TESTS_SUPPORT_DISPLAY_TEXT_H

#include <string>

#include "pc/virtual/display.h"

namespace vpc {

// The characters of one row, attributes left out.
std::string row_text(const Display &display, unsigned row);
// Writes text from (row, col) in attribute 07h, for a test's starting screen.
void put_text(Display &display, unsigned row, unsigned col, const std::string &text);

}  // namespace vpc

#endif
