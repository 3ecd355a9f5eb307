#include "text/words.h"

const CommandTail *normalise_tail(char *tail)
{
    // The last byte of the area is kept for the end marker, so a tail with no CR cannot
    // push the NUL out of the prefix. Blanks are dropped until the first other byte.
    const char *last = tail + sizeof(CommandTail::text) - 1;
    char *to = tail;
    for (const char *from = tail; from < last && *from != '\r'; ++from)
        if (to != tail || *from != ' ')
            *to++ = *from;
    *to = 0;
    return (const CommandTail *)tail;
}

const char *next_word(const char *at, char *dest)
{
    while (*at == ' ')
        ++at;
    if (!*at)
        return 0;
    char stop = ' ';
    if (*at == '"' || *at == '\'')
        stop = *at++;
    // Each byte is stepped past as it is read, the closing quote or the blank that ends the
    // word too (the next scan skips a blank anyway): whatever follows a quote starts the
    // next word.
    for (char c; (c = *at);) {
        ++at;
        if (c == stop)
            break;
        *dest++ = c;
    }
    *dest = 0;
    return at;
}

uint16_t word_count(const CommandTail *tail)
{
    static char scratch[WORD_BYTES];
    uint16_t n = 0;
    for (const char *at = tail->text; (at = next_word(at, scratch));)
        ++n;
    return n;
}

void fetch_word(const CommandTail *tail, uint16_t n, char *dest)
{
    const char *at = tail->text;
    *dest = 0;  // word 0
    while (n-- && at)
        at = next_word(at, dest);
    if (!at)
        *dest = 0;  // a word past the last
}
