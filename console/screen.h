// The text screen: geometry, output straight into video memory, scrolling, the cursor.
#ifndef MOLVEX_CONSOLE_SCREEN_H
#define MOLVEX_CONSOLE_SCREEN_H

#include <stdint.h>

struct ScreenState {
    uint16_t video_segment;                     // B800h colour, B000h monochrome
    uint16_t max_col;                           // columns - 1
    uint16_t max_row;                           // rows - 1
    uint16_t row_bytes;                         // columns * 2
    uint16_t screen_bytes;                      // rows * row_bytes
    uint16_t out_offset;                        // where the next character goes
    uint16_t saved_cursor_shape;                // as found at start-up
    static constexpr uint8_t text_attr = 0x07;  // of all text written: light grey on black
};

extern ScreenState screen;

// Finds the geometry, the video memory, the cursor (output goes on from it) and its shape.
void screen_init();

// Sets the cursor shape back to the one screen_init found, so that the screen is left with
// the cursor it had (nothing in the program changes the shape; the position stays where
// the prompt parked it).
void screen_restore();

// Moves the output position and the hardware cursor to the low 8 bits of row and col,
// unchecked.
void set_cursor(uint16_t row, uint16_t col);

// Writes text at the output position, wrapping and scrolling, then moves the cursor there.
void print_text(const char *text);

// print_text of CR LF.
void new_line();

// Moves every row up by one and blanks the last.
void scroll_up();

#endif
