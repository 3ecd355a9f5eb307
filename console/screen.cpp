#include "console/screen.h"

#include "pc/pc.h"

ScreenState screen;

namespace {

enum : uint16_t {
    COLOUR_SEGMENT = 0xB800,
    MONO_SEGMENT = 0xB000,
    EQUIPMENT_SEGMENT = 0x0040,
    EQUIPMENT_OFFSET = 0x0010,  // bits 4-5: initial video mode
    MONO_EQUIPMENT = 0x30,      // both bits set: monochrome
};

uint8_t last_row(uint8_t mode)
{
    if (mode == 7 || !bios_has_ega())
        return 24;
    return bios_font_last_row();
}

// An offset at or past the end of the screen goes to the same column of the last row,
// and the screen scrolls to make room.
__attribute__((noinline)) uint16_t keep_on_screen(uint16_t offset)
{
    if (offset < screen.screen_bytes)
        return offset;
    offset = screen.screen_bytes - screen.row_bytes + offset % screen.row_bytes;
    scroll_up();
    return offset;
}

}  // namespace

void screen_init()
{
    uint16_t video = bios_get_video_mode();
    uint8_t mode = (uint8_t)video, columns = (uint8_t)(video >> 8);
    // Mode 7 is shown from B000h only, whatever the equipment byte says: a colour adapter
    // put into mode 7 through the BIOS keeps its colour bits there.
    uint8_t clear_bits = (uint8_t)~far_read8(EQUIPMENT_SEGMENT, EQUIPMENT_OFFSET) & MONO_EQUIPMENT;
    bool mono = mode == 7 || !clear_bits;
    screen.video_segment = mono ? MONO_SEGMENT : COLOUR_SEGMENT;
    far_select(screen.video_segment);  // every cell operation below reaches the video memory
    screen.row_bytes = columns * 2;
    screen.max_col = columns - 1;
    screen.max_row = last_row(mode);
    screen.screen_bytes = (screen.max_row + 1) * screen.row_bytes;
    uint16_t cursor = bios_read_cursor(&screen.saved_cursor_shape);
    screen.out_offset = (cursor >> 8) * screen.row_bytes + (uint8_t)cursor * 2;
}

void screen_restore()
{
    bios_set_cursor_shape(screen.saved_cursor_shape);
}

void set_cursor(uint16_t row, uint16_t col)
{
    uint8_t r = (uint8_t)row, c = (uint8_t)col;
    screen.out_offset = r * screen.row_bytes + c * 2;
    bios_set_cursor_position(r, c);
}

void print_text(const char *text)
{
    uint16_t offset = screen.out_offset;
    // Kept on the screen before each byte, which also takes in a cursor left below the
    // screen at start-up, and after the last.
    for (uint8_t c;; ++text) {
        offset = keep_on_screen(offset);
        if (!(c = (uint8_t)*text))
            break;
        if (c == '\r')
            offset -= offset % screen.row_bytes;
        else if (c == '\n')
            offset += screen.row_bytes;
        else {
            far_write16(offset, (uint16_t)(ScreenState::text_attr << 8 | c));
            offset += 2;
        }
    }
    screen.out_offset = offset;
    bios_set_cursor_position((uint8_t)(offset / screen.row_bytes), (uint8_t)(offset % screen.row_bytes / 2));
}

void new_line()
{
    print_text("\r\n");
}

void scroll_up()
{
    uint16_t last_row = screen.screen_bytes - screen.row_bytes;  // offset of the last row
    far_copy16(0, screen.row_bytes, last_row / 2);               // the cells of every row but the first
    far_fill16(last_row, (uint16_t)(ScreenState::text_attr << 8 | ' '), screen.row_bytes / 2);
}
