// The string operations behind the key match.
#ifndef MOLVEX_TEXT_STRINGS_H
#define MOLVEX_TEXT_STRINGS_H

#include <stdint.h>

// Writes exactly n+1 bytes to dest: up to n bytes of src, then NULs. Writes nothing when
// n is 0.
void copy_bounded(char *dest, const char *src, uint16_t n);

// dest gets the low byte of key and a NUL: the empty string when that byte is 0.
void char_to_string(char *dest, uint16_t key);

// 1-based position of the first place where needle occurs in haystack, or 0. An empty
// needle never matches.
uint16_t position_of(const char *needle, const char *haystack);

// position_of for a needle of one byte, given as the byte: 0 for byte 0. The key prompt
// searches with it, which spares building the key as a string and the longer compare.
uint16_t position_of_byte(char byte, const char *haystack);

#endif
