#include "pc/virtual/window_geometry.h"

namespace vpc {

DisplayConfig screen_for_window(unsigned rows, unsigned columns)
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
    DisplayConfig config = DisplayConfig::ega_vga((uint8_t)rows, (uint8_t)columns);
    config.mode = 3;  // a colour text mode, whatever the width
    return config;
}

}  // namespace vpc
