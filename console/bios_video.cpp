#include "console/bios_video.h"

#include "pc/pc.h"

namespace {

Regs video_call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0)
{
    Regs r = {};
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    intcall(INT_VIDEO, &r);
    return r;
}

}  // namespace

VideoMode bios_get_video_mode()
{
    Regs r = video_call(0x0F00);
    return VideoMode{r.al, r.ah};
}

bool bios_has_ega()
{
    return video_call(0x1200, 0x0010).bl != 0x10;
}

uint8_t bios_font_last_row()
{
    return video_call(0x1130).dl;
}

CursorInfo bios_read_cursor()
{
    Regs r = video_call(0x0300);
    return CursorInfo{r.cx, r.dh, r.dl};
}

void bios_set_cursor_position(uint8_t row, uint8_t col)
{
    video_call(0x0200, 0, 0, (uint16_t)(row << 8 | col));
}

void bios_set_cursor_shape(uint16_t shape)
{
    video_call(0x0100, 0, shape);
}
