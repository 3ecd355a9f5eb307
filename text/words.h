// The command tail and its words.
#ifndef MOLVEX_TEXT_WORDS_H
#define MOLVEX_TEXT_WORDS_H

#include <stdint.h>

// Room a word needs in the buffer it is fetched into, its NUL included.
enum : uint16_t { WORD_BYTES = 129 };

// Rewrites the raw command tail in place: leading blanks dropped, cut at the CR, ended by
// a NUL that stays inside the tail area even when the loader left no CR in it.
void normalise_tail();

// Words of the tail. Blanks separate words; a word opening with " or ' runs to the same
// quote (or to the end of the tail), and the next word starts right after that quote.
uint16_t word_count();

// Copies word n (counted from 1) into dest, which holds WORD_BYTES; the empty string when
// there is no word n.
void fetch_word(uint16_t n, char *dest);

#endif
