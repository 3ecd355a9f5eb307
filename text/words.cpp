#include "text/words.h"

const CommandTail *normalise_tail(char *tail)
{
    // The last byte of the area is kept for the end marker, so a tail with no CR cannot
    // push the NUL out of the prefix.
    const char *last = tail + sizeof(CommandTail::text) - 1;
    const char *from = tail;
    while (from < last && *from == ' ')
        ++from;
    char *to = tail;
    while (from < last && *from != '\r')
        *to++ = *from++;
    *to = 0;
    return (const CommandTail *)tail;
}

namespace {

// The word that scan_word found: its first character, past an opening quote, and one
// past its last.
const char *word_text, *word_end;

// Scans the word that starts at or after `at`. Returns where scanning of the next word
// begins, or null when the tail has no more words.
const char *scan_word(const char *at)
{
    while (*at == ' ')
        ++at;
    if (!*at)
        return 0;
    char stop = ' ';
    if (*at == '"' || *at == '\'')
        stop = *at++;
    word_text = at;
    while (*at && *at != stop)
        ++at;
    word_end = at;
    if (*at && stop != ' ')
        ++at;  // the closing quote; whatever follows starts the next word
    return at;
}

}  // namespace

uint16_t word_count(const CommandTail *tail)
{
    uint16_t n = 0;
    for (const char *at = tail->text; (at = scan_word(at)); )
        ++n;
    return n;
}

void fetch_word(const CommandTail *tail, uint16_t n, char *dest)
{
    const char *at = tail->text;
    word_text = word_end = at;  // word 0: the empty string
    while (n--) {
        if (!(at = scan_word(at))) {
            word_text = word_end;
            break;
        }
    }
    for (const char *from = word_text; from < word_end; )
        *dest++ = *from++;
    *dest = 0;
}
