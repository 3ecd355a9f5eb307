#include "command/dos.h"

#include "console/service.h"

void dos_get_time()
{
    call_service(service(INT_DOS, 0x2C00));
}

void dos_terminate(uint8_t code)
{
    call_service(service(INT_DOS, 0x4C00) | code);
    __builtin_unreachable();
}
