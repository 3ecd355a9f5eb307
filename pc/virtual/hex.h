// Numbers as the PC's references write them in messages: upper-case hex digits.
#ifndef MOLVEX_PC_VIRTUAL_HEX_H
#define MOLVEX_PC_VIRTUAL_HEX_H

#include <stdint.h>

#include <string>

namespace vpc {

// `digits` hex digits of value, high first. Made by hand, as no printf is linked into
// MOLVEX.EXE for the sake of its size.
inline std::string hex_digits(uint32_t value, int digits)
{
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(value >> shift) & 15];
    return text;
}

// A byte as the BIOS references write a register's value: two hex digits and an h.
inline std::string hex_byte(uint8_t value)
{
    std::string text = hex_digits(value, 2);
    text += 'h';
    return text;
}

}  // namespace vpc

#endif
