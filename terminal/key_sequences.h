// The byte sequences terminals send for keys, as table rows grouped by terminal family:
// sequence in, PC key and the modifiers it carries out.
#ifndef MOLVEX_TERMINAL_KEY_SEQUENCES_H
#define MOLVEX_TERMINAL_KEY_SEQUENCES_H

#include <string_view>

#include "pc/virtual/key_translation.h"

namespace term {

struct KeySequence {
    const char *bytes;
    vpc::PcKey key;
    uint8_t modifiers = 0;
};

// The key a whole sequence stands for, in its plain form: a CSI sequence with its modifier
// parameter taken out (ESC [ 15 ; 5 ~ is looked up as ESC [ 15 ~, and ESC [ 1 ; 5 A as
// ESC O A). Null for one no key sends.
const KeySequence *find_key_sequence(std::string_view bytes);

}  // namespace term

#endif
