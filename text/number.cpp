#include "text/number.h"

namespace {

// Value of c as a digit in `base` (10, or 16 with lower-case letters), or `base` when it
// is none.
uint8_t digit_value(uint8_t c, uint8_t base)
{
    uint8_t value = c - '0';
    if (value < 10)
        return value;
    value = c - 'a' + 10;
    return base == 16 && value >= 10 && value < 16 ? value : base;
}

}  // namespace

int32_t text_to_long(const char *text)
{
    while (*text == ' ')
        ++text;
    uint8_t base = 10;
    if (*text == '0' && *++text == 'x') {
        ++text;
        base = 16;
    }
    bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;
    uint32_t value = 0;  // stays 0 when no digit follows, so the sign needs no digit flag
    for (uint8_t digit; (digit = digit_value(*text, base)) < base; ++text)
        value = value * base + digit;
    return negative ? -value : value;
}
