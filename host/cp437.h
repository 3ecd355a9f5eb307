// Code page 437, the PC's character set: the one table of it that the native and Windows
// front ends share.
#ifndef MOLVEX_HOST_CP437_H
#define MOLVEX_HOST_CP437_H

#include <stdint.h>

#include <string>

#include "host/unicode.h"

namespace host {

// The character a PC shows for a byte: 01h-1Fh and 7Fh as the PC's glyphs, never as
// control characters; 00h as a blank.
uint32_t cp437_to_unicode(uint8_t byte);

// The byte for a character, or -1 when code page 437 has none.
int unicode_to_cp437(uint32_t code_point);

// A UTF-8 text in code page 437. False, with *bad set to the first character that has no
// byte there, when it cannot be.
bool utf8_to_cp437(const std::string &text, std::string *out, std::string *bad);

}  // namespace host

#endif
