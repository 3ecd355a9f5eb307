// Registers in and out of a software interrupt of the virtual PC: how its BIOS and MS-DOS
// are called, by the host core's services and by the emulator that runs MOLVEX.COM.
#ifndef MOLVEX_PC_VIRTUAL_REGS_H
#define MOLVEX_PC_VIRTUAL_REGS_H

#include <stdint.h>

namespace vpc {

// A service is always entered with ZF clear; zf holds ZF as the service left it.
struct Regs {
    uint16_t ax, bx, cx, dx;
    uint16_t ds;  // for a function that takes DS:DX
    uint8_t zf;

    // AH is the high byte of AX and AL its low byte, and so for BX, CX and DX: taken and put
    // by shifts, so that they are the same bytes on a host of either byte order.
    uint8_t ah() const { return high(ax); }
    uint8_t al() const { return low(ax); }
    uint8_t bh() const { return high(bx); }
    uint8_t bl() const { return low(bx); }
    uint8_t ch() const { return high(cx); }
    uint8_t cl() const { return low(cx); }
    uint8_t dh() const { return high(dx); }
    uint8_t dl() const { return low(dx); }

    void set_ah(uint8_t value) { ax = with_high(ax, value); }
    void set_al(uint8_t value) { ax = with_low(ax, value); }
    void set_bh(uint8_t value) { bx = with_high(bx, value); }
    void set_bl(uint8_t value) { bx = with_low(bx, value); }
    void set_ch(uint8_t value) { cx = with_high(cx, value); }
    void set_cl(uint8_t value) { cx = with_low(cx, value); }
    void set_dh(uint8_t value) { dx = with_high(dx, value); }
    void set_dl(uint8_t value) { dx = with_low(dx, value); }

private:
    static uint8_t high(uint16_t word) { return (uint8_t)(word >> 8); }
    static uint8_t low(uint16_t word) { return (uint8_t)word; }
    static uint16_t with_high(uint16_t word, uint8_t byte) { return (uint16_t)(byte << 8 | (word & 0x00FF)); }
    static uint16_t with_low(uint16_t word, uint8_t byte) { return (uint16_t)((word & 0xFF00) | byte); }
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
