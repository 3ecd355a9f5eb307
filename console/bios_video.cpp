#include "console/bios_video.h"

#include "console/service.h"

namespace {

void video(uint16_t ax, uint16_t bx = 0)  // BH = 0: page 0
{
    regs.bx = bx;
    call_service(service(INT_VIDEO, ax));
}

}  // namespace

uint16_t bios_get_video_mode()
{
    video(0x0F00);
    return regs.ax;
}

bool bios_has_ega()
{
    video(0x1200, 0x0010);
    return regs.bl != 0x10;
}

uint8_t bios_font_last_row()
{
    video(0x1130);
    return regs.dl;
}

uint16_t bios_read_cursor()
{
    video(0x0300);
    return regs.dx;
}

void bios_set_cursor_position(uint8_t row, uint8_t col)
{
    regs.dx = (uint16_t)(row << 8 | col);
    video(0x0200);
}

void bios_set_cursor_shape(uint16_t shape)
{
    regs.cx = shape;
    video(0x0100);
}
