// The text layer on any command tail: the tail's end stays in its area, every word fits
// its buffer, and the string operations stay within theirs.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string_view>

#include "text/number.h"
#include "text/strings.h"
#include "text/words.h"

namespace {

const uint8_t CANARY = 0xC5;

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

bool untouched(const uint8_t *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (bytes[i] != CANARY)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static char area[TAIL_AREA_BYTES + 16];  // the tail area and the program after it
    memset(area, CANARY, sizeof area);
    memcpy(area, data, size < TAIL_AREA_BYTES ? size : TAIL_AREA_BYTES);
    const CommandTail *tail = normalise_tail(area);
    require(memchr(area, 0, TAIL_AREA_BYTES) != nullptr);
    require(untouched((const uint8_t *)area + TAIL_AREA_BYTES, 16));

    uint16_t count = word_count(tail);
    require(count <= TAIL_AREA_BYTES);
    for (uint16_t n = 0; n <= count + 1; ++n) {
        uint8_t word[WORD_BYTES + 32];
        memset(word, CANARY, sizeof word);
        fetch_word(tail, n, (char *)word);
        require(untouched(word + WORD_BYTES, 32));
        size_t length = strlen((const char *)word);
        require(length < WORD_BYTES);
        require((n == 0 || n > count) ? length == 0 : true);
        text_to_long((const char *)word);

        uint8_t options[256 + 32], key[2 + 32];
        memset(options, CANARY, sizeof options);
        memset(key, CANARY, sizeof key);
        copy_bounded((char *)options, (const char *)word, 255);
        require(untouched(options + 256, 32) && options[255] == 0);
        char_to_string((char *)key, (uint16_t)(n * 0x0101));
        require(untouched(key + 2, 32) && key[1] == 0);
        uint16_t position = position_of((const char *)key, (const char *)options);
        require(position <= length && (position == 0 || options[position - 1] == key[0]));
        require(position_of_byte((char)key[0], (const char *)options) == position);
    }
    return 0;
}
