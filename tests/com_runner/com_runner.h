// Runs the real MOLVEX.COM on the virtual PC: an x86 emulator executes the program, and
// every int instruction becomes a call of the virtual PC's services.
#ifndef MOLVEX_TESTS_COM_RUNNER_H
#define MOLVEX_TESTS_COM_RUNNER_H

#include <stdint.h>

#include <string>
#include <vector>

#include "pc/virtual/virtual_pc.h"
#include "tests/com_runner/cpu_model.h"

namespace vpc {

struct ComRun {
    Halt halt = Halt::Running;
    std::string fault;                // why a run did not end by MS-DOS function 4Ch
    uint64_t instructions = 0;        // executed, when counted
    uint16_t entry_flags = 0;         // FLAGS as the program was entered, interrupts enabled
    uint16_t flags_at_first_int = 0;  // FLAGS at the program's first int instruction
};

struct ComOptions {
    uint64_t instruction_budget = 50'000'000;  // a run that needs more is a hung program
    uint8_t fill = 0xA5;                       // memory is not clean when MS-DOS loads a program
    Cpu cpu = Cpu::I386;
};

std::vector<uint8_t> read_com_file(const std::string &path);

// Loads image as MS-DOS loads a .COM into the process prefix segment of pc, and runs it
// until it terminates, stalls, faults or spends its budget.
ComRun run_com(VirtualPc &pc, const std::vector<uint8_t> &image, const ComOptions &options = {});

}  // namespace vpc

#endif
