// The CPU a program in the emulator sees: a 386, or what an 8086, a 286 or a 386 in
// virtual-8086 mode shows it where they differ. The emulator runs 386 code throughout; the
// model rewrites what PUSHF, PUSH SP and SMSW leave, after they run, and names an
// instruction the chosen CPU lacks.
#ifndef MOLVEX_TESTS_COM_RUNNER_CPU_MODEL_H
#define MOLVEX_TESTS_COM_RUNNER_CPU_MODEL_H

#include <stdint.h>

#include <string>

#include <unicorn/unicorn.h>

namespace vpc {

enum class Cpu {
    I386,             // real mode, as MS-DOS runs on it
    I8086,            // and the 8088 and 186 alike for PUSH SP
    I286,             // real mode
    I386Virtual8086,  // under a memory manager: protected mode, flags kept by the monitor
};

const char *cpu_name(Cpu cpu);

class CpuModel {
public:
    explicit CpuModel(Cpu cpu) : cpu_(cpu) {}

    // Called before each instruction: completes the previous one as the CPU has it, and
    // returns why this one cannot run on the CPU (empty when it can).
    std::string before(uc_engine *uc, uint32_t address);

private:
    enum class Pending { None, Pushf, PushSp, Smsw };
    void finish(uc_engine *uc);
    bool lacks(const uint8_t *code) const;

    Cpu cpu_;
    Pending pending_ = Pending::None;
    uint16_t popped_flags_ = 0;  // the latest word POPF took: what a 386 keeps of bits 12-14
};

}  // namespace vpc

#endif
