// Calling the BIOS and MS-DOS: the registers of the latest service call, and the one
// helper that raises it. Keeping the registers in one place keeps every call site small.
#ifndef MOLVEX_CONSOLE_SERVICE_H
#define MOLVEX_CONSOLE_SERVICE_H

#include <stdint.h>

#include "pc/pc.h"

// The registers of the latest service call: set BX, CX and DX here before a call, read
// the answer here after it.
extern Regs regs;

// A service as one constant: the interrupt vector in bits 16-23, AX in bits 0-15.
constexpr uint32_t service(uint8_t vector, uint16_t ax)
{
    return (uint32_t)vector << 16 | ax;
}

void call_service(uint32_t service_and_ax);

#endif
