// PC BIOS video services (interrupt 10h), page 0, one helper per service.
#ifndef MOLVEX_CONSOLE_BIOS_VIDEO_H
#define MOLVEX_CONSOLE_BIOS_VIDEO_H

#include <stdint.h>

struct VideoMode {
    uint8_t mode, columns;
};

struct CursorInfo {
    uint16_t shape;  // start scan line in the high byte, end scan line in the low byte
    uint8_t row, col;
};

VideoMode bios_get_video_mode();         // 0Fh: AL mode, AH columns
bool bios_has_ega();                     // 12h, BL = 10h: BL changed means EGA or better
uint8_t bios_font_last_row();            // 11h, AL = 30h: DL rows - 1
CursorInfo bios_read_cursor();           // 03h: CX shape, DH row, DL column
void bios_set_cursor_position(uint8_t row, uint8_t col);  // 02h
void bios_set_cursor_shape(uint16_t shape);               // 01h

#endif
