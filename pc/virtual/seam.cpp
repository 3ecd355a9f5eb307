// The PC interface for the core compiled for this host: every call goes to the virtual PC
// that run_core is running, and a halt unwinds straight back to run_core.
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "command/process.h"
#include "pc/pc.h"
#include "pc/virtual/virtual_pc.h"

namespace {

vpc::VirtualPc *running;
jmp_buf halted;
bool inside_run_core;


}  // namespace

namespace vpc {

Halt run_core(VirtualPc &pc)
{
    running = &pc;
    inside_run_core = true;
    if (setjmp(halted) == 0)
        program_start();
    inside_run_core = false;
    running = nullptr;
    return pc.halt();
}

void attach(VirtualPc *pc)
{
    running = pc;
}

}  // namespace vpc

extern "C" {

// Only trivially destructible frames lie between run_core and here, so the jump is safe.
void intcall(uint8_t vector, Regs *regs)
{
    regs->zf = 0;
    running->interrupt(vector, *regs);
    if (running->halt() == vpc::Halt::Running)
        return;
    if (!inside_run_core) {  // a test calling core operations one by one
        fprintf(stderr, "virtual PC halted: %s\n", running->fault().c_str());
        abort();
    }
    longjmp(halted, 1);
}

uint8_t far_read8(uint32_t at)
{
    return running->far_read8(at);
}

void far_write16(uint32_t at, uint16_t value)
{
    running->far_write16(at, value);
}

void far_copy16(uint32_t to, uint32_t from, uint16_t cells)
{
    running->far_copy16(to, from, cells);
}

void far_fill16(uint32_t at, uint16_t value, uint16_t cells)
{
    running->far_fill16(at, value, cells);
}

char *process_tail()
{
    return running->tail_area();
}
}
