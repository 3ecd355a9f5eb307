#include "text/strings.h"

void copy_bounded(char *dest, const char *src, uint16_t n)
{
    if (!n)
        return;
    for (; n; --n) {
        *dest++ = *src;
        if (*src)
            ++src;
    }
    *dest = 0;
}

void char_to_string(char *dest, uint16_t key)
{
    dest[0] = (char)key;
    dest[1] = 0;
}

uint16_t position_of(const char *needle, const char *haystack)
{
    for (const char *place = haystack; *place; ++place) {
        if (*place != *needle)
            continue;
        const char *h = place, *n = needle;
        while (*n && *h == *n)
            ++h, ++n;
        if (!*n)
            return (uint16_t)(place - haystack + 1);
    }
    return 0;
}

uint16_t position_of_byte(char byte, const char *haystack)
{
    for (const char *place = haystack; *place; ++place)
        if (*place == byte)
            return (uint16_t)(place - haystack + 1);
    return 0;
}
