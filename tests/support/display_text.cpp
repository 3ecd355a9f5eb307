#include "tests/support/display_text.h"

namespace vpc {

std::string row_text(const Display &display, unsigned row)
{
    std::string text;
    for (unsigned col = 0; col < display.config().columns; ++col)
        text += (char)(display.cell(row, col) & 0xFF);
    return text;
}

void put_text(Display &display, unsigned row, unsigned col, const std::string &text)
{
    for (unsigned char c : text)
        display.set_cell(row, col++, (uint16_t)(0x0700 | c));
}

}  // namespace vpc
