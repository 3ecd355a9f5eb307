// The command tail and its words.
#ifndef MOLVEX_TEXT_WORDS_H
#define MOLVEX_TEXT_WORDS_H

#include <stdint.h>

#include "pc/pc.h"

// Room a word needs in the buffer it is fetched into, its NUL included. The longest word is
// the whole normalised tail, TAIL_AREA_BYTES - 1 = 126 characters, so 127 bytes would do;
// the buffer is the 128 bytes of the prefix's half from 80h, where the tail lies, and a NUL:
// two bytes of margin, which cost MOLVEX.COM nothing, as its buffers are not in the file.
enum : uint16_t { WORD_BYTES = 129 };
static_assert((uint16_t)WORD_BYTES >= (uint16_t)TAIL_AREA_BYTES, "a word buffer holds the longest word and its NUL");

// The command text, normalised in place over the raw tail area: leading blanks dropped,
// cut at the CR, ended by a NUL.
struct CommandTail {
    char text[TAIL_AREA_BYTES];  // over the tail area of the process prefix
};
// It is the loader's tail area, 81h to FFh of the prefix, seen after normalise_tail.
static_assert(sizeof(CommandTail) == TAIL_AREA_BYTES, "a CommandTail lies exactly over the tail area");

// Rewrites the raw tail area (ended by CR) in place into a CommandTail. The NUL
// stays inside the area even when the loader left no CR in it.
const CommandTail *normalise_tail(char *area);

// Words of the tail. Blanks separate words; a word opening with " or ' runs to the same
// quote (or to the end of the tail), and the next word starts right after that quote.
uint16_t word_count(const CommandTail *tail);

// Copies word n (counted from 1) into dest, which holds WORD_BYTES; the empty string when
// there is no word n.
void fetch_word(const CommandTail *tail, uint16_t n, char *dest);

// The words one after another, in one pass: copies the word that starts at or after `at`
// (at first, the tail's text) into dest, which holds WORD_BYTES, and returns where the next
// one is looked for; null, with dest untouched, when no word is left.
const char *next_word(const char *at, char *dest);

#endif
