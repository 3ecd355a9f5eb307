// Code page 437, the PC's character set, and UTF-8, the terminal's.
#ifndef MOLVEX_TERMINAL_CP437_H
#define MOLVEX_TERMINAL_CP437_H

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace term {

// The character a PC shows for a byte: 01h-1Fh and 7Fh as the PC's glyphs, never as
// control characters; 00h as a blank.
uint32_t cp437_to_unicode(uint8_t byte);

// The byte for a character, or -1 when code page 437 has none.
int unicode_to_cp437(uint32_t code_point);

void append_utf8(std::string &out, uint32_t code_point);

// Decodes the UTF-8 sequence at text[0..length). Returns the bytes it takes: 0 when the
// sequence is incomplete, and 1 with *code_point = 0xFFFFFFFF for a byte that starts no
// valid sequence.
size_t decode_utf8(const uint8_t *text, size_t length, uint32_t *code_point);

// A UTF-8 text in code page 437. False, with *bad set to the first character that has no
// byte there, when it cannot be.
bool utf8_to_cp437(const std::string &text, std::string *out, std::string *bad);

}  // namespace term

#endif
