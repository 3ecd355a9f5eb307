#include "text/number.h"

int32_t text_to_long(const char *text)
{
    while (*text == ' ')
        ++text;
    uint8_t base = 10;
    if (*text == '0' && *++text == 'x') {
        ++text;
        base = 16;
    }
    char sign = *text;
    if (sign == '-' || sign == '+')
        ++text;
    uint32_t value = 0;  // stays 0 when no digit follows, so the sign needs no digit flag
    for (;;) {
        uint8_t digit = (uint8_t)(*text++ - '0');
        if (digit > 9) {
            digit = (uint8_t)(digit - ('a' - '0') + 10);  // a to f: 10 to 15
            if (digit < 10 || digit >= base)
                break;
        }
        value = value * base + digit;
    }
    return (int32_t)(sign == '-' ? 0u - value : value);  // two's complement, as the wrap is
}
