#include "terminal/geometry.h"

namespace term {

vpc::DisplayConfig screen_for_window(unsigned rows, unsigned columns)
{
    if (rows == 0 || columns == 0) {
        rows = FALLBACK_ROWS;
        columns = FALLBACK_COLUMNS;
    }
    if (columns > MAX_COLUMNS)
        columns = MAX_COLUMNS;
    unsigned max_rows = TEXT_MEMORY / (columns * 2);
    if (max_rows > MAX_ROWS)
        max_rows = MAX_ROWS;
    if (rows > max_rows)
        rows = max_rows;
    vpc::DisplayConfig config = vpc::DisplayConfig::ega_vga((uint8_t)rows, (uint8_t)columns);
    config.mode = 3;  // a colour text mode, whatever the width
    return config;
}

bool take_position_report(std::string &input, unsigned *row, unsigned *col, std::string *rest)
{
    for (size_t start = input.find("\x1b["); start != std::string::npos; start = input.find("\x1b[", start + 1)) {
        size_t at = start + 2;
        unsigned numbers[2] = {0, 0};
        int which = 0;
        bool digits = false;
        for (; at < input.size(); ++at) {
            char c = input[at];
            if (c >= '0' && c <= '9' && numbers[which] < 10000) {
                numbers[which] = numbers[which] * 10 + (unsigned)(c - '0');
                digits = true;
            } else if (c == ';' && which == 0 && digits) {
                which = 1;
                digits = false;
            } else {
                break;
            }
        }
        if (at < input.size() && input[at] == 'R' && which == 1 && digits && numbers[0] && numbers[1]) {
            *row = numbers[0] - 1;
            *col = numbers[1] - 1;
            *rest = input.substr(0, start) + input.substr(at + 1);
            return true;
        }
    }
    return false;
}

}  // namespace term
