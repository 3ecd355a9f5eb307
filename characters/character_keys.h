// Characters typed at the prompt, as the user sees them: a flag, an emoji with its skin
// tone or a letter with its accent is one key, however many code points the terminal or
// console sends for it. A front end gives the code points as they come; this says which
// join the character before them, when more of it is worth reading, and which key it is.
//
// Reading on has a price natively: a terminal cannot be looked at without taking what is
// read, so what follows an answer is read only where more of the answer is expected.
#ifndef MOLVEX_CHARACTERS_CHARACTER_KEYS_H
#define MOLVEX_CHARACTERS_CHARACTER_KEYS_H

#include <stdint.h>

#include <string>
#include <string_view>

#include "characters/graphemes.h"
#include "characters/run_code_page.h"
#include "pc/virtual/key_translation.h"

namespace chars {

// An answer that may go on (an emoji, half a flag, a letter the list holds with an accent)
// waits this long for a code point that extends it, natively and on Windows alike: an emoji
// picker types a character a code point at a time, some 12 ms apart.
const int CHARACTER_WAIT_MS = 50;

class CharacterKeys {
public:
    // `listed`: the option list's bytes in the run's code page; `any_key`: the prompt ends
    // on any key (an empty list, or the usage text's wait).
    CharacterKeys(const RunCodePage &code_page, std::string listed, bool any_key)
        : code_page_(&code_page), listed_(std::move(listed)), any_key_(any_key)
    {
    }

    // The first code point of a key typed. It joins the character typed before it when that
    // one matched nothing and this extends it (a base letter, then its accent: the two are
    // the one character the user meant); otherwise it starts a character.
    void type(uint32_t code_point);
    // Whether a code point extends the character typed so far.
    bool joins(uint32_t code_point) const { return breaks_.joins(code_point); }
    void add(uint32_t code_point);

    // Whether the character typed so far ends the prompt.
    bool answers() const;
    // Whether an answer is worth reading on, among what is waiting and what comes within a
    // moment: after an emoji or half a flag (a keyboard sends the skin tone, selectors,
    // joiners and the flag's other half with it), or where the list holds a longer
    // character that starts with it (a keycap after its digit, é after e).
    bool expects_more() const;

    // The key the character typed so far is: its own byte where the list holds it; else,
    // skin tones and variation selectors set aside on both sides, the first listed
    // character that is the same; else its byte in the run, or the key that matches
    // nothing. A character that matched nothing stays open for a code point that extends
    // it, even one typed later.
    vpc::KeyPress key(uint8_t modifiers = 0, bool keypad = false);
    // A key of another kind came: nothing typed later joins what came before it.
    void close() { open_ = false; }

    const std::u32string &typed() const { return typed_; }
    // Whether any key ends the prompt.
    bool any_key() const { return any_key_; }
    const RunCodePage &code_page() const { return *code_page_; }

private:
    int byte() const;
    int folded_listed_byte() const;
    bool listed(int byte) const;

    const RunCodePage *code_page_;
    std::string listed_;
    bool any_key_;
    std::u32string typed_;    // the character so far, as typed
    CharacterBreaks breaks_;  // its boundaries so far
    bool open_ = false;       // it matched nothing, and may still be extended
};

// A character with the skin tones (U+1F3FB-U+1F3FF) and variation selectors (U+FE0E,
// U+FE0F) taken out: the same emoji, however a keyboard dresses it.
std::u32string without_dressing(std::u32string_view character);

}  // namespace chars

#endif
