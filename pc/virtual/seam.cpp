// The PC's services for the core compiled for this host: each raises its interrupt on the
// virtual PC that run_core is running, and a halt unwinds straight back to run_core.
#include <stdio.h>
#include <stdlib.h>

#include "pc/pc.h"
#include "pc/virtual/virtual_pc.h"

namespace {

using vpc::Regs;

vpc::VirtualPc *running;
// The compiler's own non-local jump, not the C library's setjmp and longjmp: it saves and
// restores only what this one jump needs, and spares a start two library lookups.
void *halted[5];
bool inside_run_core;
uint16_t selected_segment;  // what ES holds in real mode

// A halt (MS-DOS function 4Ch, a fault, a stall) jumps from here straight back to
// run_core, past every frame in between without running a destructor. That is safe only
// while each of those frames is trivially destructible: the core's are (it is freestanding
// code with no objects that own anything), and so are this file's. A core function that
// held an object with a destructor across a service call, or a service here that built a
// std::string before raising, would break the rule and leak or worse.
Regs raise(uint8_t vector, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0)
{
    Regs r = {};
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    running->intcall(vector, r);
    if (running->halt() == vpc::Halt::Running)
        return r;
    if (!inside_run_core) {  // a test calling core operations one by one
        for (const char *part : {"virtual PC halted: ", running->fault().c_str(), "\n"})
            fputs(part, stderr);
        abort();
    }
    __builtin_longjmp(halted, 1);
}

Regs video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0)
{
    return raise(vpc::INT_VIDEO, ax, bx, cx, dx);
}

}  // namespace

namespace vpc {

Halt run_core(VirtualPc &pc, void (*program_start)())
{
    attach(&pc);
    inside_run_core = true;
    if (__builtin_setjmp(halted) == 0)
        program_start();
    inside_run_core = false;
    running = nullptr;
    return pc.halt();
}

void attach(VirtualPc *pc)
{
    running = pc;
    selected_segment = 0;
}

}  // namespace vpc

extern "C" {

uint16_t bios_get_video_mode()
{
    return video(0x0F00).ax;
}

bool bios_has_ega()
{
    return video(0x1200, 0x0010).bl() != 0x10;
}

uint8_t bios_font_last_row()
{
    return video(0x1130).dl();
}

uint16_t bios_read_cursor(uint16_t *shape)
{
    Regs r = video(0x0300);
    *shape = r.cx;
    return r.dx;
}

void bios_set_cursor_position(uint8_t row, uint8_t col)
{
    video(0x0200, 0, 0, (uint16_t)(row << 8 | col));
}

void bios_set_cursor_shape(uint16_t shape)
{
    video(0x0100, 0, shape);
}

bool bios_check_key(uint16_t ax, uint16_t *pair)
{
    Regs r = raise(vpc::INT_KEYBOARD, ax);
    *pair = r.ax;
    return !r.zf;
}

uint16_t bios_read_key(uint8_t service)
{
    return raise(vpc::INT_KEYBOARD, (uint16_t)(service << 8)).ax;
}

uint16_t dos_get_time(uint8_t *second)
{
    Regs r = raise(vpc::INT_DOS, 0x2C00);
    *second = r.dh();
    return r.cx;
}

void dos_terminate(uint8_t code)
{
    raise(vpc::INT_DOS, (uint16_t)(0x4C00 | code));
    fputs("virtual PC: MS-DOS function 4Ch returned\n", stderr);
    abort();
}

uint8_t far_read8(uint16_t segment, uint16_t offset)
{
    return running->far_read8(segment, offset);
}

void far_select(uint16_t segment)
{
    selected_segment = segment;
}

void far_write16(uint16_t offset, uint16_t value)
{
    running->far_write16(selected_segment, offset, value);
}

void far_copy16(uint16_t to, uint16_t from, uint16_t cells)
{
    running->far_copy16(selected_segment, to, from, cells);
}

void far_fill16(uint16_t to, uint16_t value, uint16_t cells)
{
    running->far_fill16(selected_segment, to, value, cells);
}

char *process_tail()
{
    return running->tail_area();
}
}
