#include "pc/virtual/display.h"

#include <string.h>

namespace vpc {

namespace {

// The initial video mode bits (4-5) of the equipment byte at 0040h:0010h.
uint8_t equipment_video_bits(const DisplayConfig &config)
{
    if (config.adapter == Adapter::Monochrome)
        return 0x30;
    return config.columns == 40 ? 0x10 : 0x20;
}

}  // namespace

Display::Display(Memory &memory, const DisplayConfig &config)
    : memory_(memory), config_(config), row_(config.cursor_row), col_(config.cursor_col), shape_(config.cursor_shape)
{
    uint8_t equipment = memory_.read8(0x40, 0x10);
    memory_.write8(0x40, 0x10, (uint8_t)((equipment & ~0x30) | equipment_video_bits(config)));
    clear();
}

// Interrupt 10h, one handler per function, as a BIOS dispatches them.
Answer Display::service(Regs &r)
{
    switch (r.ah()) {
    case 0x01: return set_cursor_shape(r);
    case 0x02: return set_cursor_position(r);
    case 0x03: return read_cursor(r);
    case 0x0F: return get_video_mode(r);
    case 0x11: return character_generator(r);
    case 0x12: return alternate_select(r);
    default: return Answer::NotProvided;
    }
}

Answer Display::set_cursor_shape(Regs &r)  // CH start, CL end scan line
{
    shape_ = r.cx;
    ++shape_sets_;
    return Answer::Done;
}

Answer Display::set_cursor_position(Regs &r)  // DH row, DL column, BH page 0
{
    row_ = r.dh();
    col_ = r.dl();
    if (observer)
        observer->cursor_moved();
    return Answer::Done;
}

Answer Display::read_cursor(Regs &r)  // CX shape, DH row, DL column
{
    r.cx = shape_;
    r.set_dh(row_);
    r.set_dl(col_);
    return Answer::Done;
}

Answer Display::get_video_mode(Regs &r)  // AL mode, AH columns, BH page
{
    r.set_al(config_.mode);
    r.set_ah(config_.columns);
    r.set_bh(0);
    return Answer::Done;
}

// Before the EGA there is no function 11h or 12h at all: the registers come back as they
// went in, which is how a program tells the adapters apart.
Answer Display::character_generator(Regs &r)  // AL = 30h: font information
{
    if (!has_ega())
        return Answer::Lacking;
    if (r.al() != 0x30)
        return Answer::NotProvided;
    r.cx = config_.rows > 25 ? 8 : 16;  // bytes per character
    r.set_dl((uint8_t)(config_.rows - 1));
    return Answer::Done;
}

Answer Display::alternate_select(Regs &r)  // BL = 10h: EGA information
{
    if (!has_ega())
        return Answer::Lacking;
    if (r.bl() != 0x10)
        return Answer::NotProvided;
    r.set_bh(0);  // colour
    r.set_bl(3);  // 256 KiB
    r.cx = 0x09;  // switch settings
    return Answer::Done;
}

uint16_t Display::cell(unsigned row, unsigned col) const
{
    return memory_.read16(segment(), offset_of(row, col));
}

void Display::set_cell(unsigned row, unsigned col, uint16_t value)
{
    memory_.write16(segment(), offset_of(row, col), value);
}

// Straight through the bytes, as every start clears the screen: cell by cell through the
// segment arithmetic cost more than the rest of the start-up's own work, and so did byte by
// byte, which eight bytes at a time outruns fourfold. The screen lies inside its segment (a
// larger one would only wrap onto cells already blank) and inside the 1 MiB.
void Display::clear()
{
    uint32_t bytes = screen_bytes() < 0x10000 ? screen_bytes() : 0x10000;
    uint8_t *screen = memory_.data() + Memory::linear(segment(), 0);
    uint8_t cells[8];
    for (size_t at = 0; at < sizeof cells; at += 2) {
        cells[at] = (uint8_t)BLANK;  // low byte first, as the PC stores a word
        cells[at + 1] = (uint8_t)(BLANK >> 8);
    }
    uint32_t at = 0;
    for (; at + sizeof cells <= bytes; at += sizeof cells)
        memcpy(screen + at, cells, sizeof cells);
    memcpy(screen + at, cells, bytes - at);  // the last cells, fewer than four
}

}  // namespace vpc
