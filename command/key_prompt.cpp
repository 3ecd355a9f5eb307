#include "command/key_prompt.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "text/number.h"
#include "text/strings.h"
#include "text/words.h"

namespace {

enum : uint16_t { OPTION_CHARS = 255 };

// The lines of the usage text, each printed on a line of its own.
const char *const USAGE_LINES[] = {
    "     Molvex <row> <col> <list of options>",
    "",
    "Example :",
    "           Molvex 10 20 123456",
    "",
};

uint16_t show_usage()
{
    for (const char *line : USAGE_LINES) {
        new_line();
        print_text(line);
    }
    new_line();
    wait_key_seconds(USAGE_WAIT_SECONDS);
    return USAGE_RESULT;
}

int16_t fetch_number(uint16_t n, char *word)
{
    fetch_word(n, word);
    return (int16_t)text_to_long(word);
}

}  // namespace

uint16_t key_prompt()
{
    char word[256];
    char options[OPTION_CHARS + 1];
    char key[2];

    if (word_count() != 3)
        return show_usage();
    int16_t row = fetch_number(1, word);
    int16_t col = fetch_number(2, word);
    fetch_word(3, word);
    copy_bounded(options, word, OPTION_CHARS);
    set_cursor((uint16_t)row, (uint16_t)col);

    if (!options[0]) {  // no key can match: any key ends the wait instead
        wait_key();
        return EMPTY_LIST_RESULT;
    }
    for (;;) {
        char_to_string(word, wait_key());  // the key's low byte: scan code if extended
        copy_bounded(key, word, 1);
        uint16_t position = position_of(key, options);
        if (position)
            return position;
    }
}
