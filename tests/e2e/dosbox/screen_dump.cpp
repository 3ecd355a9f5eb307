// SCRDUMP.COM: writes the cursor position and the text screen to SCREEN.BIN, so that a
// test outside the emulated PC can read what a program left on it.
//
// SCREEN.BIN: cursor row, cursor column, columns, rows - 1, the high byte of the video
// segment (B0h or B8h, as the equipment byte picks it), then rows x columns cells of
// character and attribute.
#include <stdint.h>

#include "pc/pc.h"

namespace {

uint8_t dump[5 + 132 * 60 * 2];

// An MS-DOS file function: AH, BX handle, CX count or attributes, DS:DX data. AX answers.
uint16_t dos_file(uint8_t function, uint16_t bx, uint16_t cx, const void *data)
{
    uint16_t ax = (uint16_t)(function << 8);
    asm volatile("int $0x21" : "+a"(ax), "+b"(bx), "+c"(cx) : "d"((uint16_t)(uintptr_t)data) : "si", "di", "memory");
    return ax;
}

uint8_t bios_data(uint16_t offset)
{
    return far_read8(0x40, offset);
}

}  // namespace

extern "C" [[noreturn]] void program_start()
{
    uint16_t shape;
    uint16_t cursor = bios_read_cursor(&shape);
    uint8_t columns = bios_data(0x4A);
    uint8_t last_row = bios_data(0x84);  // kept by EGA and later BIOSes only
    if (last_row == 0 || last_row > 59)
        last_row = 24;
    if (columns > 132)
        columns = 80;
    uint16_t segment = (bios_data(0x10) & 0x30) == 0x30 ? 0xB000 : 0xB800;
    dump[0] = (uint8_t)(cursor >> 8);
    dump[1] = (uint8_t)cursor;
    dump[2] = columns;
    dump[3] = last_row;
    dump[4] = (uint8_t)(segment >> 8);
    uint16_t bytes = (uint16_t)(columns * (last_row + 1) * 2);
    for (uint16_t i = 0; i < bytes; ++i)
        dump[5 + i] = far_read8(segment, i);

    uint16_t handle = dos_file(0x3C, 0, 0, "SCREEN.BIN");  // create, no attributes
    dos_file(0x40, handle, (uint16_t)(5 + bytes), dump);   // write
    dos_file(0x3E, handle, 0, 0);                          // close
    dos_terminate(0);
}
