#include "text/number.h"

// Out of line: folded into a caller's word loop it needs more registers than the loop
// leaves, and real-mode code pays a prefix byte for every 32-bit spill.
__attribute__((noinline)) int32_t text_to_long(const char *text)
{
    while (*text == ' ')
        ++text;
    uint32_t base = 10;
    if (*text == '0' && *++text == 'x') {
        ++text;
        base = 16;
    }
    char sign = *text;
    if (sign == '-' || sign == '+')
        ++text;
    uint32_t value = 0;  // stays 0 when no digit follows, so the sign needs no digit flag
    for (;;) {
        uint8_t c = (uint8_t)*text, digit;
        if (c >= 'a')
            digit = (uint8_t)(c - 'a' + 10);  // a to f: 10 to 15; any other letter is no digit
        else if (c > '9')
            break;
        else
            digit = (uint8_t)(c - '0');  // below '0' it wraps past any base
        if (digit >= base)
            break;
        value = value * base + digit;
        ++text;
    }
    return (int32_t)(sign == '-' ? 0u - value : value);  // two's complement, as the wrap is
}
