#include "command/key_prompt.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "text/number.h"
#include "text/strings.h"
#include "text/words.h"

namespace {

// The usage text, each line begun by a new line and the whole ended by one: printed from
// the cursor, it leaves the rows below the text lines as they were.
const char USAGE[] = "\r\n     Molvex <row> <col> <list of options>"
                     "\r\n"
                     "\r\nExample :"
                     "\r\n           Molvex 10 20 123456"
                     "\r\n"
                     "\r\n";

}  // namespace

uint16_t key_prompt(const CommandTail *tail)
{
    // Static rather than on the stack only because real-mode code reaches them in fewer bytes.
    static char word[WORD_BYTES];

    // One pass over the words, the first two read as numbers. The search that finds no
    // word leaves the last in place, so with three the word buffer ends holding the option
    // list: at most the 126 characters the normalised tail holds, and so never cut.
    static int16_t place[2];  // row, col
    unsigned words = 0;
    for (const char *at = tail->text; (at = next_word(at, word)); ++words)
        if (words < 2)
            place[words] = (int16_t)text_to_long(word);
    const char *options = word;
    if (words != 3) {
        print_text(USAGE);
        wait_key_seconds(USAGE_WAIT_SECONDS);
        return USAGE_RESULT;
    }
    set_cursor((uint16_t)place[0], (uint16_t)place[1]);

    for (;;) {
        KeyCode pressed = wait_key();
        if (!options[0])
            return EMPTY_LIST_RESULT;  // no key can match: any key ends the wait instead
        // The key's low byte, the scan code if extended, looked for as a byte: no string
        // of it is made.
        if (uint16_t position = position_of_byte((char)pressed, options))
            return position;
    }
}
