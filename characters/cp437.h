// Code page 437, the PC's character set: the one table of it that the native and Windows
// front ends share.
#ifndef MOLVEX_CHARACTERS_CP437_H
#define MOLVEX_CHARACTERS_CP437_H

#include <stdint.h>

namespace chars {

// The character a PC shows for a byte: 01h-1Fh and 7Fh as the PC's glyphs, never as
// control characters; 00h as a blank.
uint32_t cp437_to_unicode(uint8_t byte);

}  // namespace chars

#endif
