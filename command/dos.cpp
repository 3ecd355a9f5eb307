#include "command/dos.h"

#include "pc/pc.h"

TimeOfDay dos_get_time()
{
    Regs r = {};
    r.ah = 0x2C;
    intcall(INT_DOS, &r);
    return TimeOfDay{r.ch, r.cl, r.dh};
}

void dos_terminate(uint8_t code)
{
    Regs r = {};
    r.ah = 0x4C;
    r.al = code;
    intcall(INT_DOS, &r);
    __builtin_unreachable();
}
