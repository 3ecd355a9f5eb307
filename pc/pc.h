// The PC as the core sees it: each BIOS and MS-DOS service it calls, returning its answer;
// far memory; the process prefix. Real mode implements it in pc/dos/, the virtual PC in
// pc/virtual/. Every service works on page 0 of the display.
#ifndef MOLVEX_PC_PC_H
#define MOLVEX_PC_PC_H

#include <stdint.h>

extern "C" {

// PC BIOS video services, interrupt 10h.
uint16_t bios_get_video_mode();                           // 0Fh: AH columns, AL mode (BH page)
bool bios_has_ega();                                      // 12h, BL = 10h: BL changed means EGA or better
uint8_t bios_font_last_row();                             // 11h, AL = 30h, BH = 0: DL rows - 1
uint16_t bios_read_cursor(uint16_t *shape);               // 03h: DH row, DL column; CX shape
void bios_set_cursor_position(uint8_t row, uint8_t col);  // 02h: DH row, DL column
void bios_set_cursor_shape(uint16_t shape);               // 01h: CH start, CL end scan line

// PC BIOS keyboard services, interrupt 16h. AH of `ax` picks the check, 01h or 11h; it is
// entered with ZF clear and AL as `ax` gives it. True (ZF clear) when a key waits, with
// *pair = AX: AH scan code, AL character; the key stays queued.
bool bios_check_key(uint16_t ax, uint16_t *pair);
uint16_t bios_read_key(uint8_t service);  // 00h or 10h: AH scan code, AL character

// MS-DOS, interrupt 21h.
uint16_t dos_get_time(uint8_t *second);         // 2Ch: CH hour, CL minute; DH second (DL 1/100)
[[noreturn]] void dos_terminate(uint8_t code);  // 4Ch: AL the exit code the parent sees

// Far memory. One segment at a time is selected for the 16-bit cell operations (the video
// memory: ES in real mode); offsets wrap within it and counts are in cells.
uint8_t far_read8(uint16_t segment, uint16_t offset);
void far_select(uint16_t segment);
void far_write16(uint16_t offset, uint16_t value);
void far_copy16(uint16_t to, uint16_t from, uint16_t cells);  // runs forward
void far_fill16(uint16_t to, uint16_t value, uint16_t cells);

// The command tail area of the process prefix: the 127 bytes from offset 81h, which the
// loader fills with the text typed after the program's name, ended by CR.
char *process_tail();
}

enum : uint16_t { TAIL_AREA_BYTES = 127 };

#endif
