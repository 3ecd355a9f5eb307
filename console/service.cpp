#include "console/service.h"

Regs regs;

void call_service(uint32_t service_and_ax)
{
    regs.ax = (uint16_t)service_and_ax;
    intcall((uint8_t)(service_and_ax >> 16), &regs);
}
