#include "pc/virtual/display.h"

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
    : memory_(memory), config_(config), row_(config.cursor_row), col_(config.cursor_col),
      shape_(config.cursor_shape)
{
    uint8_t equipment = memory_.read8(0x40, 0x10);
    memory_.write8(0x40, 0x10, (uint8_t)((equipment & ~0x30) | equipment_video_bits(config)));
    clear();
}

bool Display::service(Regs &r)
{
    switch (r.ah) {
    case 0x01:  // set cursor shape
        shape_ = r.cx;
        ++shape_sets_;
        return true;
    case 0x02:  // set cursor position, page 0
        row_ = r.dh;
        col_ = r.dl;
        if (observer)
            observer->cursor_moved();
        return true;
    case 0x03:  // read cursor position and shape
        r.cx = shape_;
        r.dh = row_;
        r.dl = col_;
        return true;
    case 0x0F:  // get video mode
        r.al = config_.mode;
        r.ah = config_.columns;
        r.bh = 0;
        return true;
    case 0x11:  // character generator; AL = 30h: font information
        if (!has_ega() || r.al != 0x30)
            return false;
        r.cx = config_.rows > 25 ? 8 : 16;  // bytes per character
        r.dl = (uint8_t)(config_.rows - 1);
        return true;
    case 0x12:  // alternate select; BL = 10h: EGA information
        if (!has_ega() || r.bl != 0x10)
            return false;
        r.bh = 0;     // colour
        r.bl = 3;     // 256 KiB
        r.cx = 0x09;  // switch settings
        return true;
    default:
        return false;
    }
}

uint16_t Display::cell(unsigned row, unsigned col) const
{
    return memory_.read16(segment(), offset_of(row, col));
}

void Display::set_cell(unsigned row, unsigned col, uint16_t value)
{
    memory_.write16(segment(), offset_of(row, col), value);
}

std::string Display::row_text(unsigned row) const
{
    std::string text;
    for (unsigned col = 0; col < config_.columns; ++col)
        text += (char)(cell(row, col) & 0xFF);
    return text;
}

void Display::put_text(unsigned row, unsigned col, const std::string &text)
{
    for (unsigned char c : text)
        set_cell(row, col++, (uint16_t)(0x0700 | c));
}

void Display::clear()
{
    for (unsigned row = 0; row < config_.rows; ++row)
        for (unsigned col = 0; col < config_.columns; ++col)
            set_cell(row, col, BLANK);
}

}  // namespace vpc
