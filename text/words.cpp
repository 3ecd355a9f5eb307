#include "text/words.h"

#include "pc/pc.h"

void normalise_tail()
{
    char *tail = process_tail();
    // The last byte of the area is kept for the end marker, so a tail with no CR cannot
    // push the NUL out of the prefix.
    const char *last = tail + TAIL_AREA_BYTES - 1;
    const char *from = tail;
    while (from < last && *from == ' ')
        ++from;
    char *to = tail;
    while (from < last && *from != '\r')
        *to++ = *from++;
    *to = 0;
}

namespace {

struct Word {
    const char *text;  // first character, past an opening quote
    const char *end;   // one past the last character
};

// Scans the word that starts at or after `at`. Returns where scanning of the next word
// begins, or null when the tail has no more words.
const char *scan_word(const char *at, Word *word)
{
    while (*at == ' ')
        ++at;
    if (!*at)
        return 0;
    char stop = ' ';
    if (*at == '"' || *at == '\'')
        stop = *at++;
    word->text = at;
    while (*at && *at != stop)
        ++at;
    word->end = at;
    if (*at && stop != ' ')
        ++at;  // the closing quote; whatever follows starts the next word
    return at;
}

}  // namespace

uint16_t word_count()
{
    Word word;
    uint16_t n = 0;
    for (const char *at = process_tail(); (at = scan_word(at, &word)); )
        ++n;
    return n;
}

void fetch_word(uint16_t n, char *dest)
{
    Word word = {dest, dest};  // word 0: the empty string
    const char *at = process_tail();
    for (uint16_t i = 0; i < n; ++i) {
        if (!(at = scan_word(at, &word))) {
            word.text = word.end = dest;
            break;
        }
    }
    const char *from = word.text;
    while (from < word.end)
        *dest++ = *from++;
    *dest = 0;
}
