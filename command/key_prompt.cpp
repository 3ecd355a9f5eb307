#include "command/key_prompt.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "text/number.h"
#include "text/strings.h"
#include "text/words.h"

namespace {

enum : uint16_t { OPTION_CHARS = 255 };

// The usage text, each line begun by a new line and the whole ended by one: printed from
// the cursor, it leaves the rows below the text lines as they were.
const char USAGE[] =
    "\r\n     Molvex <row> <col> <list of options>"
    "\r\n"
    "\r\nExample :"
    "\r\n           Molvex 10 20 123456"
    "\r\n"
    "\r\n";

// Reads the next word as a number: its low 16 bits.
int16_t next_number(const char **at, char *word)
{
    *at = next_word(*at, word);
    return (int16_t)text_to_long(word);
}

}  // namespace

uint16_t key_prompt(const CommandTail *tail)
{
    // Static rather than on the stack only because real-mode code reaches them in fewer bytes.
    static char word[256];
    static char options[OPTION_CHARS + 1];
    static char key[2];

    if (word_count(tail) != 3) {
        print_text(USAGE);
        wait_key_seconds(USAGE_WAIT_SECONDS);
        return USAGE_RESULT;
    }
    const char *at = tail->text;  // three words: each is there
    int16_t row = next_number(&at, word);
    int16_t col = next_number(&at, word);
    next_word(at, word);
    copy_bounded(options, word, OPTION_CHARS);
    set_cursor((uint16_t)row, (uint16_t)col);

    if (!options[0]) {  // no key can match: any key ends the wait instead
        wait_key();
        return EMPTY_LIST_RESULT;
    }
    uint16_t position;
    do {
        char_to_string(key, wait_key());  // the key's low byte: the scan code if extended
    } while (!(position = position_of(key, options)));
    return position;
}
