// The process frame: start-up, the one run of the key prompt, exit.
#ifndef MOLVEX_COMMAND_PROCESS_H
#define MOLVEX_COMMAND_PROCESS_H

#include <stdint.h>

extern "C" {

// Entered by the loader once the process prefix is in place.
[[noreturn]] void program_start();

// Puts back the cursor shape found at start-up and ends the process with the low 8 bits
// of code as the exit code. The cursor stays where it is.
[[noreturn]] void program_exit(uint16_t code);
}

#endif
