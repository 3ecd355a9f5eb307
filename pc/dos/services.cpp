// The PC's services in real mode: each raises its interrupt where it is called. A BIOS or
// MS-DOS keeps only the registers it documents as kept, so each names as outputs or
// clobbers the registers its service returns in, AX always, and SI and DI besides.
#include "pc/pc.h"

#define SCRATCH "si", "di"

extern "C" {

uint16_t bios_get_video_mode()
{
    uint16_t ax = 0x0F00;
    asm volatile("int $0x10" : "+a"(ax) : : "bx", SCRATCH);
    return ax;
}

bool bios_has_ega()
{
    uint16_t ax = 0x1200, bx = 0x0010;
    asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "cx", SCRATCH);
    return (uint8_t)bx != 0x10;
}

uint8_t bios_font_last_row()
{
    // The answer also points ES:BP at the font: both are kept round the call.
    uint16_t ax = 0x1130, bx = 0, cx, dx;
    asm volatile("push %%es; push %%bp; int $0x10; pop %%bp; pop %%es"
                 : "+a"(ax), "+b"(bx), "=c"(cx), "=d"(dx) : : SCRATCH);
    return (uint8_t)dx;
}

uint16_t bios_read_cursor(uint16_t *shape)
{
    uint16_t ax = 0x0300, cx, dx;
    asm volatile("int $0x10" : "+a"(ax), "=c"(cx), "=d"(dx) : "b"(0) : SCRATCH);
    *shape = cx;
    return dx;
}

void bios_set_cursor_position(uint8_t row, uint8_t col)
{
    uint16_t ax = 0x0200;
    asm volatile("int $0x10" : "+a"(ax) : "b"(0), "d"((uint16_t)(row << 8 | col)) : SCRATCH);
}

void bios_set_cursor_shape(uint16_t shape)
{
    uint16_t ax = 0x0100;
    asm volatile("int $0x10" : "+a"(ax) : "c"(shape) : SCRATCH);
}

bool bios_check_key(uint16_t ax, uint16_t *pair)
{
    bool none;
    // SP is never 0, so the test enters the service with ZF clear.
    asm volatile("test %%sp, %%sp; int $0x16" : "+a"(ax), "=@ccz"(none) : : SCRATCH);
    *pair = ax;
    return !none;
}

uint16_t bios_read_key(uint8_t service)
{
    uint16_t ax = (uint16_t)(service << 8);
    asm volatile("int $0x16" : "+a"(ax) : : SCRATCH);
    return ax;
}

uint32_t dos_get_time()
{
    uint16_t ax = 0x2C00, cx, dx;
    asm volatile("int $0x21" : "+a"(ax), "=c"(cx), "=d"(dx) : : SCRATCH);
    return (uint32_t)cx << 16 | dx;
}

void dos_terminate(uint8_t code)
{
    asm volatile("int $0x21" : : "a"((uint16_t)(0x4C00 | code)));
    __builtin_unreachable();
}

// Far memory: FS holds the selected segment for the whole run; GS serves a single read.
// Compiled code leaves both alone, and keeps DS = ES = SS on the program's segment.

uint8_t far_read8(uint16_t segment, uint16_t offset)
{
    uint8_t value;
    asm volatile("mov %1, %%gs; mov %%gs:(%2), %0" : "=q"(value) : "r"(segment), "bSD"(offset));
    return value;
}

void far_select(uint16_t segment)
{
    asm volatile("mov %0, %%fs" : : "r"(segment));
}

void far_write16(uint16_t offset, uint16_t value)
{
    asm volatile("mov %1, %%fs:(%0)" : : "bSD"(offset), "ri"(value));
}

void far_copy16(uint16_t to, uint16_t from, uint16_t cells)
{
    asm volatile("push %%ds; push %%es; push %%fs; pop %%es; push %%fs; pop %%ds; rep movsw; pop %%es; pop %%ds"
                 : "+D"(to), "+S"(from), "+c"(cells));
}

void far_fill16(uint16_t to, uint16_t value, uint16_t cells)
{
    asm volatile("push %%es; push %%fs; pop %%es; rep stosw; pop %%es" : "+D"(to), "+c"(cells) : "a"(value));
}

char *process_tail()
{
    return (char *)0x81;  // DS is the prefix segment for the whole run
}
}
