// The code page of a run. DOS compares bytes in the machine's code page; the native program
// and MOLVEX.EXE receive characters, and only the positions must come out right. So a run's
// code page starts from a base whose characters keep their DOS codes (F11 still matches à,
// 85h, in code page 437), and gives each character of the command line that the base lacks
// a free code of 80h or above. A key then matches only its own character, in any script.
//
// A character is what the user sees as one (characters/graphemes.h): a flag, an emoji with its
// skin tone or a letter with its accents is one character and one byte, and canonically
// equivalent spellings (é, or e and U+0301) are one character.
#ifndef MOLVEX_CHARACTERS_RUN_CODE_PAGE_H
#define MOLVEX_CHARACTERS_RUN_CODE_PAGE_H

#include <stdint.h>

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "characters/base_code_page.h"
#include "pc/virtual/key_translation.h"

namespace chars {

// The characters of a command tail, in order. Blanks and quotes always stand alone, so that
// a combining mark never joins them and the words are those the core reads; between them
// the text is split into characters as the user sees them.
std::vector<std::u32string> tail_characters(std::u32string_view text);

// The codes from 80h that some extended key (character 00h or E0h) reports as its scan
// code, bit n for code 80h + n: a character the base lacks gets one only when no other
// code is free.
const std::bitset<128> &extended_key_codes();

class RunCodePage {
public:
    // The command line as code points, all of it: numbers, blanks and quotes are ASCII and
    // take no code. Codes are chosen so that none is a code the base gives a character of
    // the command line and, while enough remain, none is an extended key's. A line of at
    // most 126 characters, as a command tail holds, always fits; of a longer one, the
    // characters past the last free code get none.
    RunCodePage(const BaseCodePage &base, std::u32string_view command_line)
        : RunCodePage(base, tail_characters(command_line))
    {
    }
    // The same from the command line's characters, as tail_characters gives them (a run
    // splits its line once). The overloads from code points are inline, so that a program
    // that never calls them holds none of them.
    RunCodePage(const BaseCodePage &base, const std::vector<std::u32string> &characters);

    // The byte for a character of the command line, in any canonically equivalent spelling:
    // ASCII as itself, a base character as its base code, another as the code it was given.
    // -1 for one not in the command line (or that found no free code).
    int byte_of(std::u32string_view character) const;
    int byte_of(uint32_t code_point) const;
    // The bytes of a text made of the command line's characters (a word, the tail), one a
    // character. False, at the first character that has no byte.
    bool bytes_of(std::u32string_view text, std::string *bytes) const { return bytes_of(tail_characters(text), bytes); }
    bool bytes_of(const std::vector<std::u32string> &characters, std::string *bytes) const;
    // The character a byte of the run stands for, canonically decomposed; empty for a byte
    // from 80h that no character of the command line has.
    std::u32string character_of(uint8_t byte) const;

    // The key a character typed is, when it is a character of the command line or ASCII:
    // its byte. Any other, one of the base's included, is the key that matches nothing:
    // whatever byte it would borrow belongs to no character it could mean.
    vpc::KeyPress key_of(std::u32string_view typed, uint8_t modifiers = 0, bool keypad = false) const;
    vpc::KeyPress key_of(uint32_t typed, uint8_t modifiers = 0, bool keypad = false) const;
    // The key for a byte of the run (from byte_of), with the modifiers held.
    static vpc::KeyPress key_for_byte(int byte, uint8_t modifiers = 0, bool keypad = false);

    // Whether a keystroke is an extended key (character 00h or E0h) whose scan code went to
    // a character the base lacks: it would match that character, so it must match nothing.
    bool given_away(vpc::KeyEvent keystroke) const;
    // The pair the BIOS buffers for a key, as this run sees it: an extended key whose code
    // was given away is the key that matches nothing. False where the BIOS buffers none.
    bool keystroke_in_run(const vpc::KeyPress &press, vpc::KeyEvent *keystroke) const;

    // The character a screen cell's byte shows: the base's glyph from 80h, the PC's glyphs
    // below (01h-1Fh and 7Fh as pictures, never as control characters; 00h as a blank),
    // U+FFFD where the base has none.
    uint32_t glyph_of(uint8_t byte) const;

private:
    int base_code(const std::u32string &character, const std::vector<std::u32string> &base) const;
    void assign(const std::u32string &character);
    int byte_of_decomposed(std::u32string_view character) const;

    uint32_t base_[128];  // the base's character for each byte from 80h
    // The command-line character each byte from 80h stands for, canonically decomposed (a
    // character has one byte at most); empty where none does. Found by the byte at once, and
    // kept apart: 4 KiB of strings in a run's frame would pass a page of the stack in one go.
    std::vector<std::u32string> characters_ = std::vector<std::u32string>(128);
    std::bitset<128> given_;  // codes from 80h given to a character the base lacks
};

}  // namespace chars

#endif
