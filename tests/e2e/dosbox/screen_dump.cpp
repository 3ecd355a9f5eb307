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

Regs r;

// An MS-DOS function with AX = ax, DS:DX = data; BX and CX as r holds them.
uint16_t dos(uint16_t ax, const void *data)
{
    r.ax = ax;
    r.dx = (uint16_t)(uintptr_t)data;
    intcall(INT_DOS, &r);
    return r.ax;
}

uint8_t bios_data(uint16_t offset)
{
    return far_read8(far_pointer(0x40, offset));
}

}  // namespace

extern "C" [[noreturn]] void program_start()
{
    Regs cursor = {};
    cursor.ah = 0x03;  // read cursor position, page 0
    intcall(INT_VIDEO, &cursor);
    uint8_t columns = bios_data(0x4A);
    uint8_t last_row = bios_data(0x84);  // kept by EGA and later BIOSes only
    if (last_row == 0 || last_row > 59)
        last_row = 24;
    if (columns > 132)
        columns = 80;
    uint16_t segment = (bios_data(0x10) & 0x30) == 0x30 ? 0xB000 : 0xB800;
    dump[0] = cursor.dh;
    dump[1] = cursor.dl;
    dump[2] = columns;
    dump[3] = last_row;
    dump[4] = (uint8_t)(segment >> 8);
    uint16_t bytes = (uint16_t)(columns * (last_row + 1) * 2);
    for (uint16_t i = 0; i < bytes; ++i)
        dump[5 + i] = far_read8(far_pointer(segment, i));

    r.cx = 0;                                  // attributes: none
    r.bx = dos(0x3C00, "SCREEN.BIN");          // create file: AX handle
    r.cx = (uint16_t)(5 + bytes);
    dos(0x4000, dump);                         // write to the handle in BX
    dos(0x3E00, 0);                            // close it
    dos(0x4C00, 0);                            // terminate
    __builtin_unreachable();
}
