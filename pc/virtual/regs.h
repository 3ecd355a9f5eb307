// Registers in and out of a software interrupt of the virtual PC: how its BIOS and MS-DOS
// are called, by the host core's services and by the emulator that runs MOLVEX.COM.
#ifndef MOLVEX_PC_VIRTUAL_REGS_H
#define MOLVEX_PC_VIRTUAL_REGS_H

#include <stdint.h>

namespace vpc {

// A service is always entered with ZF clear; zf holds ZF as the service left it.
struct Regs {
    union { uint16_t ax; struct { uint8_t al, ah; }; };
    union { uint16_t bx; struct { uint8_t bl, bh; }; };
    union { uint16_t cx; struct { uint8_t cl, ch; }; };
    union { uint16_t dx; struct { uint8_t dl, dh; }; };
    uint16_t ds;  // for a function that takes DS:DX
    uint8_t zf;
};

enum : uint8_t {
    INT_VIDEO = 0x10,     // PC BIOS video services
    INT_KEYBOARD = 0x16,  // PC BIOS keyboard services
    INT_DOS = 0x21,       // MS-DOS function dispatcher
};

// How a device of the virtual PC answered one function of its interrupt.
enum class Answer {
    Done,
    Lacking,      // a function the modelled adapter or BIOS does not have: registers untouched
    NotProvided,  // a function the virtual PC does not model: a fault that names it
};

}  // namespace vpc

#endif
