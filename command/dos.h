// The MS-DOS services the system relies on: the time of day and process termination.
#ifndef MOLVEX_COMMAND_DOS_H
#define MOLVEX_COMMAND_DOS_H

#include <stdint.h>

// Function 2Ch, get system time: CH hour, CL minute, DH second (DL, hundredths, unused),
// left in regs.
void dos_get_time();

// Function 4Ch, terminate with return code: the parent sees `code` as the errorlevel.
[[noreturn]] void dos_terminate(uint8_t code);

#endif
