// The PC as the core sees it: software interrupts, far memory and the process prefix.
// Real mode implements it in pc/dos/, the virtual PC in pc/virtual/.
#ifndef MOLVEX_PC_PC_H
#define MOLVEX_PC_PC_H

#include <stdint.h>

// Registers in and out of a software interrupt. A service is always entered with ZF clear;
// zf holds ZF as the service left it.
struct Regs {
    union { uint16_t ax; struct { uint8_t al, ah; }; };
    union { uint16_t bx; struct { uint8_t bl, bh; }; };
    union { uint16_t cx; struct { uint8_t cl, ch; }; };
    union { uint16_t dx; struct { uint8_t dl, dh; }; };
    uint8_t zf;
};

enum : uint8_t {
    INT_VIDEO = 0x10,     // PC BIOS video services
    INT_KEYBOARD = 0x16,  // PC BIOS keyboard services
    INT_DOS = 0x21,       // MS-DOS function dispatcher
};

extern "C" {

// Raises software interrupt `vector` with the registers in `regs`, and leaves the
// registers the service returned in `regs`.
void intcall(uint8_t vector, Regs *regs);

// Far memory, through far pointers: segment in the high 16 bits, offset in the low 16.
// Counts are in 16-bit cells; a copy runs forward.
uint8_t far_read8(uint32_t at);
void far_write16(uint32_t at, uint16_t value);
void far_copy16(uint32_t to, uint32_t from, uint16_t cells);
void far_fill16(uint32_t at, uint16_t value, uint16_t cells);

// The command tail area of the process prefix: the 127 bytes from offset 81h, which the
// loader fills with the text typed after the program's name, ended by CR.
char *process_tail();
}

enum : uint16_t { TAIL_AREA_BYTES = 127 };

constexpr uint32_t far_pointer(uint16_t segment, uint16_t offset)
{
    return (uint32_t)segment << 16 | offset;
}

#endif
