// The virtual display: text memory, mode and geometry, cursor, and the BIOS video services
// an adapter of its class answers.
#ifndef MOLVEX_PC_VIRTUAL_DISPLAY_H
#define MOLVEX_PC_VIRTUAL_DISPLAY_H

#include <stdint.h>

#include "pc/virtual/regs.h"
#include "pc/virtual/memory.h"

namespace vpc {

enum class Adapter {
    Monochrome,  // MDA or Hercules: mode 7, memory at B000h, no EGA services
    Cga,         // no EGA services: service 12h leaves BL as it was
    EgaVga,      // service 11h AL = 30h reports the rows (25, 43, 50 ...)
};

struct DisplayConfig {
    Adapter adapter = Adapter::EgaVga;
    uint8_t mode = 3;
    uint8_t columns = 80;
    uint8_t rows = 25;
    uint8_t cursor_row = 0, cursor_col = 0;
    uint16_t cursor_shape = 0x0607;

    static DisplayConfig monochrome() { return {Adapter::Monochrome, 7, 80, 25}; }
    static DisplayConfig cga(uint8_t columns = 80)
    {
        return {Adapter::Cga, (uint8_t)(columns == 40 ? 1 : 3), columns, 25};
    }
    static DisplayConfig ega_vga(uint8_t rows = 25, uint8_t columns = 80)
    {
        return {Adapter::EgaVga, (uint8_t)(columns == 40 ? 1 : 3), columns, rows};
    }
};

// Told what a program does to the screen, for a display that is a real terminal.
// Offsets are bytes into the video memory; counts are cells.
class ScreenObserver {
public:
    virtual void cells_written(uint16_t offset, uint16_t cells) { (void)offset, (void)cells; }
    virtual void cells_copied(uint16_t to, uint16_t from, uint16_t cells) { (void)to, (void)from, (void)cells; }
    virtual void cursor_moved() {}

protected:
    ~ScreenObserver() = default;  // never destroyed through this interface: no destructor in its table
};

class Display {
public:
    static constexpr uint16_t BLANK = 0x0720;

    Display(Memory &memory, const DisplayConfig &config);

    // Interrupt 10h, function AH.
    Answer service(Regs &regs);

    const DisplayConfig &config() const { return config_; }
    // Mode 7, monochrome text, is shown from B000h; the colour text modes from B800h.
    uint16_t segment() const { return config_.mode == 7 ? 0xB000 : 0xB800; }
    uint32_t screen_bytes() const { return (uint32_t)config_.columns * config_.rows * 2; }
    uint8_t cursor_row() const { return row_; }
    uint8_t cursor_col() const { return col_; }
    uint16_t cursor_shape() const { return shape_; }
    unsigned shape_sets() const { return shape_sets_; }  // calls of service 01h

    uint16_t cell(unsigned row, unsigned col) const;
    void set_cell(unsigned row, unsigned col, uint16_t value);
    void clear();

    ScreenObserver *observer = nullptr;

private:
    Answer set_cursor_shape(Regs &regs);
    Answer set_cursor_position(Regs &regs);
    Answer read_cursor(Regs &regs);
    Answer get_video_mode(Regs &regs);
    Answer character_generator(Regs &regs);
    Answer alternate_select(Regs &regs);

    uint16_t offset_of(unsigned row, unsigned col) const { return (uint16_t)((row * config_.columns + col) * 2); }
    bool has_ega() const { return config_.adapter == Adapter::EgaVga; }

    Memory &memory_;
    DisplayConfig config_;
    uint8_t row_, col_;
    uint16_t shape_;
    unsigned shape_sets_ = 0;
};

}  // namespace vpc

#endif
