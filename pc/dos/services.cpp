// The PC's services in real mode: each raises its interrupt where it is called. A BIOS or
// MS-DOS keeps only the registers it documents as kept, so each names as outputs or
// clobbers the registers its service returns in, AX always, and SI and DI besides. The
// function number is loaded inside the asm: 16-bit moves there take half the bytes of the
// 32-bit ones the compiler would emit for it.
#include "pc/pc.h"

#define SCRATCH "si", "di"

extern "C" {

uint16_t bios_get_video_mode()
{
    uint16_t ax;
    asm volatile("mov $0x0f00, %%ax; int $0x10" : "=a"(ax) : : "bx", SCRATCH);
    return ax;
}

bool bios_has_ega()
{
    uint8_t bl;
    asm volatile("mov $0x1200, %%ax; mov $0x10, %%bl; int $0x10" : "=b"(bl) : : "ax", "cx", "dx", SCRATCH);
    return bl != 0x10;
}

uint8_t bios_font_last_row()
{
    // The answer also points ES:BP at the font: both are kept round the call.
    uint8_t dl;
    asm volatile("push %%es; push %%bp; mov $0x1130, %%ax; xor %%bh, %%bh; int $0x10; pop %%bp; pop %%es"
                 : "=d"(dl)
                 :
                 : "ax", "bx", "cx", SCRATCH);
    return dl;
}

uint16_t bios_read_cursor(uint16_t *shape)
{
    uint16_t cx, dx;
    asm volatile("mov $0x03, %%ah; xor %%bh, %%bh; int $0x10" : "=c"(cx), "=d"(dx) : : "ax", "bx", SCRATCH);
    *shape = cx;
    return dx;
}

void bios_set_cursor_position(uint8_t row, uint8_t col)
{
    // The row comes in CL and goes to DH here: the compiler would build DX in 32 bits.
    asm volatile("mov %1, %%dh; mov $0x02, %%ah; xor %%bh, %%bh; int $0x10"
                 : "+d"(col)
                 : "c"(row)
                 : "ax", "bx", SCRATCH);
}

void bios_set_cursor_shape(uint16_t shape)
{
    asm volatile("mov $0x01, %%ah; int $0x10" : : "c"(shape) : "ax", SCRATCH);
}

bool bios_check_key(uint16_t ax, uint16_t *pair)
{
    bool none;
    // SP is never 0, so the test enters the service with ZF clear.
    uint16_t answer;
    if (__builtin_constant_p(ax))
        asm volatile("mov %2, %%ax; test %%sp, %%sp; int $0x16" : "=a"(answer), "=@ccz"(none) : "i"(ax) : SCRATCH);
    else
        asm volatile("test %%sp, %%sp; int $0x16" : "=a"(answer), "=@ccz"(none) : "a"(ax) : SCRATCH);
    *pair = answer;
    return !none;
}

uint16_t bios_read_key(uint8_t service)
{
    uint16_t ax;
    asm volatile("mov %1, %%ah; int $0x16" : "=a"(ax) : "qi"(service) : SCRATCH);
    return ax;
}

uint16_t dos_get_time(uint8_t *second)
{
    uint16_t cx, dx;
    asm volatile("mov $0x2c, %%ah; int $0x21" : "=c"(cx), "=d"(dx) : : "ax", SCRATCH);
    *second = (uint8_t)(dx >> 8);
    return cx;
}

void dos_terminate(uint8_t code)
{
    asm volatile("mov $0x4c, %%ah; int $0x21" : : "a"(code));
    __builtin_unreachable();
}

// Far memory: ES holds the selected segment for the whole run, so the string instructions
// reach the video memory with no segment juggling; GS serves a single read. Compiled code
// never names ES (the assembler front end stops a build whose compiled code would use a
// string instruction), and keeps DS = SS on the program's segment.

uint8_t far_read8(uint16_t segment, uint16_t offset)
{
    uint8_t value;
    if (__builtin_constant_p(offset))  // a fixed address, such as the BIOS data area's
        asm volatile("push %1; pop %%gs; mov %%gs:%c2, %0" : "=q"(value) : "ri"(segment), "i"(offset));
    else
        asm volatile("push %1; pop %%gs; mov %%gs:(%2), %0" : "=q"(value) : "ri"(segment), "bSD"(offset));
    return value;
}

void far_select(uint16_t segment)
{
    asm volatile("mov %0, %%es" : : "r"(segment));
}

void far_write16(uint16_t offset, uint16_t value)
{
    asm volatile("mov %1, %%es:(%0)" : : "bSD"(offset), "ri"(value));
}

void far_copy16(uint16_t to, uint16_t from, uint16_t cells)
{
    asm volatile("push %%ds; push %%es; pop %%ds; rep movsw; pop %%ds" : "+D"(to), "+S"(from), "+c"(cells));
}

void far_fill16(uint16_t to, uint16_t value, uint16_t cells)
{
    asm volatile("mov %2, %%ax; rep stosw" : "+D"(to), "+c"(cells) : "ri"(value) : "ax");
}

char *process_tail()
{
    // DS is the prefix segment for the whole run. The address comes out of the asm so that
    // compiled code holds it in a register, not as a 4-byte immediate at every use.
    char *tail;
    asm("mov $0x81, %0" : "=r"(tail));
    return tail;
}
}
