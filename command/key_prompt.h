// The key prompt: Molvex <row> <col> <list of options>.
#ifndef MOLVEX_COMMAND_KEY_PROMPT_H
#define MOLVEX_COMMAND_KEY_PROMPT_H

#include <stdint.h>

#include "text/words.h"

enum : uint16_t {
    USAGE_RESULT = 255,     // the usage text was shown: not three words
    EMPTY_LIST_RESULT = 0,  // the option list was empty, and a key ended the wait
    USAGE_WAIT_SECONDS = 20,
};

// Parks the cursor at row and column and waits for a key of the option list, returning its
// 1-based position. With a word count other than three, prints the usage text instead.
uint16_t key_prompt(const CommandTail *tail);

#endif
