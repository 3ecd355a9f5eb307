#include "tests/com_runner/com_runner.h"

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>

#include <unicorn/unicorn.h>

namespace vpc {

namespace {

const uint32_t CONVENTIONAL_START = 0x500;  // past the vectors and the BIOS data area
const uint32_t CONVENTIONAL_END = 0xA0000;  // video memory starts here
const uint32_t ZF = 1u << 6;
const uint16_t ENTRY_FLAGS = 0x0202;  // IF and the always-set bit 1, as MS-DOS starts a program

struct Session {
    uc_engine *uc = nullptr;
    VirtualPc *pc = nullptr;
    ComRun *run = nullptr;
    uint32_t recent[16] = {};  // linear addresses of the latest instructions
    uint32_t image_start = 0, image_end = 0;
    CpuModel *cpu = nullptr;
    bool seen_int = false;
};

std::string recent_trail(const Session &s)
{
    std::string trail = " after instructions at";
    uint64_t n = s.run->instructions;
    for (uint64_t i = n > 16 ? n - 16 : 0; i < n; ++i) {
        char text[16];
        snprintf(text, sizeof text, " %05X", s.recent[i % 16]);
        trail += text;
    }
    return trail;
}

uint16_t read_reg16(uc_engine *uc, int reg)
{
    uint16_t value = 0;
    uc_reg_read(uc, reg, &value);
    return value;
}

void write_reg16(uc_engine *uc, int reg, uint16_t value)
{
    uc_reg_write(uc, reg, &value);
}

void on_interrupt(uc_engine *uc, uint32_t vector, void *user)
{
    Session &s = *static_cast<Session *>(user);
    uint32_t eflags = 0;  // in 16-bit mode the flags go as a 32-bit value
    uc_reg_read(uc, UC_X86_REG_EFLAGS, &eflags);
    if (!s.seen_int) {
        s.seen_int = true;
        s.run->flags_at_first_int = (uint16_t)eflags;
    }
    Regs r = {};
    r.ax = read_reg16(uc, UC_X86_REG_AX);
    r.bx = read_reg16(uc, UC_X86_REG_BX);
    r.cx = read_reg16(uc, UC_X86_REG_CX);
    r.dx = read_reg16(uc, UC_X86_REG_DX);
    r.ds = read_reg16(uc, UC_X86_REG_DS);
    r.zf = (eflags & ZF) != 0;
    s.pc->intcall((uint8_t)vector, r);
    write_reg16(uc, UC_X86_REG_AX, r.ax);
    write_reg16(uc, UC_X86_REG_BX, r.bx);
    write_reg16(uc, UC_X86_REG_CX, r.cx);
    write_reg16(uc, UC_X86_REG_DX, r.dx);
    eflags = r.zf ? eflags | ZF : eflags & ~ZF;
    uc_reg_write(uc, UC_X86_REG_EFLAGS, &eflags);
    if (s.pc->halt() != Halt::Running)
        uc_emu_stop(uc);
    // Returning resumes after the int instruction.
}

void on_count(uc_engine *, uint64_t address, uint32_t, void *user)
{
    Session &s = *static_cast<Session *>(user);
    // The virtual BIOS and MS-DOS have no code of their own: all code is the program's.
    if (address < s.image_start || address >= s.image_end) {
        s.pc->stop(Halt::Fault, "executing outside the program image");
        uc_emu_stop(s.uc);
        return;
    }
    s.recent[s.run->instructions++ % 16] = (uint32_t)address;
    std::string lacking = s.cpu->before(s.uc, (uint32_t)address);
    if (!lacking.empty()) {
        s.pc->stop(Halt::Fault, lacking);
        uc_emu_stop(s.uc);
    }
}

// Conventional memory as a program finds it: anything but zeros, the prefix aside.
void fill_memory(VirtualPc &pc, uint8_t fill)
{
    uint8_t *memory = pc.memory().data();
    uint8_t *prefix = memory + Memory::linear(pc.prefix_segment(), 0);
    uint8_t saved[256];
    memcpy(saved, prefix, sizeof saved);
    memset(memory + CONVENTIONAL_START, fill, CONVENTIONAL_END - CONVENTIONAL_START);
    memcpy(prefix, saved, sizeof saved);
}

std::string uc_failure(uc_err err)
{
    return std::string("emulator stopped: ") + uc_strerror(err);
}

}  // namespace

std::vector<uint8_t> read_com_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

ComRun run_com(VirtualPc &pc, const std::vector<uint8_t> &image, const ComOptions &options)
{
    ComRun run;
    const uint16_t segment = pc.prefix_segment();
    if (image.empty() || image.size() > 0xFE00 - 0x100) {
        run.halt = Halt::Fault;
        run.fault = "not a loadable .COM image";
        return run;
    }
    fill_memory(pc, options.fill);
    memcpy(pc.memory().data() + Memory::linear(segment, 0x100), image.data(), image.size());
    pc.memory().write16(segment, 0xFFFE, 0);  // a near return lands on the prefix's int 20h

    Session s;
    CpuModel cpu(options.cpu);
    s.cpu = &cpu;
    s.pc = &pc;
    s.run = &run;
    s.image_start = Memory::linear(segment, 0x100);
    s.image_end = s.image_start + (uint32_t)image.size();
    uc_err err = uc_open(UC_ARCH_X86, UC_MODE_16, &s.uc);
    if (err != UC_ERR_OK) {
        run.halt = Halt::Fault;
        run.fault = uc_failure(err);
        return run;
    }
    err = uc_mem_map_ptr(s.uc, 0, Memory::SIZE, UC_PROT_ALL, pc.memory().data());
    if (err != UC_ERR_OK) {
        uc_close(s.uc);
        run.halt = Halt::Fault;
        run.fault = uc_failure(err);
        return run;
    }
    for (int reg : {UC_X86_REG_CS, UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_SS})
        write_reg16(s.uc, reg, segment);
    write_reg16(s.uc, UC_X86_REG_SP, 0xFFFE);
    uint32_t entry_flags = ENTRY_FLAGS;
    uc_reg_write(s.uc, UC_X86_REG_EFLAGS, &entry_flags);
    run.entry_flags = ENTRY_FLAGS;

    uc_hook interrupt_hook, count_hook;
    uc_hook_add(s.uc, &interrupt_hook, UC_HOOK_INTR, (void *)on_interrupt, &s, 1, 0);
    uc_hook_add(s.uc, &count_hook, UC_HOOK_CODE, (void *)on_count, &s, 1, 0);

    // Unicorn takes the start as a linear address, and CS:IP follows from it.
    err = uc_emu_start(s.uc, s.image_start, 0, 0, options.instruction_budget);
    if (pc.halt() == Halt::Running) {
        run.halt = Halt::Fault;
        run.fault = err != UC_ERR_OK ? uc_failure(err)
                                     : "instruction budget of " + std::to_string(options.instruction_budget) +
                                           " spent without terminating";
    } else {
        run.halt = pc.halt();
        run.fault = pc.fault();
    }
    if (run.halt == Halt::Fault)
        run.fault += recent_trail(s);
    uc_close(s.uc);
    return run;
}

}  // namespace vpc

// Unicorn 2.1 keeps 32 bytes of each region uc_mem_map_ptr maps past uc_close, which run_com
// calls on every way out. LeakSanitizer cannot unwind the allocation past the library, whose
// code has no frame pointers, so the library is named whole; the tests' own leaks still show.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libunicorn.so\n";
}
#endif
