// PC BIOS video services (interrupt 10h), page 0, one helper per service.
#ifndef MOLVEX_CONSOLE_BIOS_VIDEO_H
#define MOLVEX_CONSOLE_BIOS_VIDEO_H

#include <stdint.h>

uint16_t bios_get_video_mode();  // 0Fh: AH columns, AL mode
bool bios_has_ega();             // 12h, BL = 10h: BL changed means EGA or better
uint8_t bios_font_last_row();    // 11h, AL = 30h: DL rows - 1
uint16_t bios_read_cursor();     // 03h: DH row, DL column returned; CX shape left in regs
void bios_set_cursor_position(uint8_t row, uint8_t col);  // 02h
void bios_set_cursor_shape(uint16_t shape);               // 01h: CH start, CL end line

#endif
