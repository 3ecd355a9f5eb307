// The terminal's character set, as the locale names it: what the bytes of a typed key and
// of the command line's words stand for. UTF-8, or one of a few one-byte sets whose tables
// are built in (not iconv's: the static molvex and the builds for other CPUs have no gconv
// modules to load). The run's code page stays code page 437's whatever the set, so that F11
// still matches à.
#ifndef MOLVEX_TERMINAL_CHARACTER_SET_H
#define MOLVEX_TERMINAL_CHARACTER_SET_H

#include <stdint.h>

#include <string>
#include <string_view>

namespace term {

struct OneByteSet;

class CharacterSet {
public:
    CharacterSet() = default;  // UTF-8

    // The set the environment names: the codeset of the first of LC_ALL, LC_CTYPE and LANG
    // that is set and not empty, in the C library's order. UTF-8 for the C and POSIX locales
    // (modern terminals send it there too), for a set not built in, and for a locale that
    // names no codeset, whose default the C library would find in locale files this
    // program does not load: ISO-8859-1 and -15, CP1252, KOI8-R, KOI8-U and CP1251 are
    // built in.
    static CharacterSet of_environment(char **environment);
    static CharacterSet of_locale(std::string_view locale);  // "de_DE.ISO-8859-1@euro"
    static CharacterSet named(std::string_view codeset);     // "ISO-8859-1", "koi8r"

    bool is_utf8() const { return one_byte_ == nullptr; }
    const char *name() const;
    // In a one-byte set, the code point of a byte; NO_CODE_POINT where the set has none.
    uint32_t code_point_of(uint8_t byte) const;
    // A text's code points; false, with the offset of the first byte that is no character.
    bool code_points(std::string_view text, std::u32string *out, size_t *bad_at) const;

private:
    explicit CharacterSet(const OneByteSet *set) : one_byte_(set) {}

    const OneByteSet *one_byte_ = nullptr;
};

}  // namespace term

#endif
