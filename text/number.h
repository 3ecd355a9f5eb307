// Reading a whole number from text.
#ifndef MOLVEX_TEXT_NUMBER_H
#define MOLVEX_TEXT_NUMBER_H

#include <stdint.h>

// Decimal, or hexadecimal after a lower-case 0x; an optional sign follows the prefix.
// Reading stops at the first character that is not a digit; no digits give 0. Arithmetic
// wraps modulo 2^32.
int32_t text_to_long(const char *text);

#endif
