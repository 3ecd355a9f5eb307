// The run code page's parameterised cases, with what their checks share: the fixtures and
// their tests are in run_code_page_test.cpp, the cases over code page 437 beside them, and
// those over code pages from iconv in run_code_page_iconv_test.cpp.
#ifndef MOLVEX_TESTS_CHARACTERS_RUN_CODE_PAGE_TEST_H
#define MOLVEX_TESTS_CHARACTERS_RUN_CODE_PAGE_TEST_H

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/run_code_page.h"
#include "tests/support/iconv_code_page.h"

namespace run_code_page_test {

using chars::RunCodePage;
using vpc::KeyEvent;
using vpc::KeyPress;
using vpc::PcKey;

inline std::u32string run_of(char32_t first, size_t count)
{
    std::u32string text;
    for (size_t i = 0; i < count; ++i)
        text += (char32_t)(first + i);
    return text;
}

inline const std::u32string CYRILLIC_121 = run_of(U'\u0400', 121);  // the Cyrillic block's first 121 letters
inline const std::u32string CJK_121 = run_of(U'\u4E00', 121);

// Every key press the keyboard makes: each key, character or not, with every modifier, on
// the keypad or not.
inline std::vector<KeyPress> every_key_press()
{
    std::vector<KeyPress> presses;
    for (int key = 0; key < 256; ++key)
        for (uint8_t modifiers = 0; modifiers < 8; ++modifiers)
            for (bool keypad : {false, true})
                for (int c = 0; c < ((PcKey)key == PcKey::Character ? 256 : 1); ++c)
                    presses.push_back(KeyPress{(PcKey)key, (uint8_t)c, modifiers, keypad});
    return presses;
}

inline bool extended(KeyEvent k)
{
    return (k.character == 0 || k.character == 0xE0) && k.scan != 0;
}

// The byte the core compares with the list for a keystroke: the scan code of an extended
// key, else the character. 0 matches no list.
inline uint8_t compared_byte(KeyEvent k)
{
    return extended(k) ? k.scan : k.character;
}

// The codes from 80h that some extended key reports, as the keyboard BIOS gives them.
inline std::set<int> extended_codes()
{
    std::set<int> codes;
    for (const KeyPress &press : every_key_press()) {
        KeyEvent k;
        if (vpc::bios_keystroke(press, &k) && extended(k) && k.scan >= 0x80)
            codes.insert(k.scan);
    }
    return codes;
}

inline int base_code(const chars::BaseCodePage &base, char32_t c)
{
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (base.character_of((uint8_t)byte) == (uint32_t)c)
            return byte;
    return -1;
}

inline const std::u32string TAIL = U" 5 5 ";

// A command line holding the whole base: each of its characters keeps its byte.
class EveryBaseCharacter : public testing::TestWithParam<unsigned> {};

struct ListCase {
    const char *name;
    unsigned base;
    std::u32string line;  // the whole command line
};
inline void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.name;
}

// For any command line: every character has a byte; a base character its base code, any
// other its own one from 80h, shared with no other character of the line; and a key
// matches only its own character, or, for an extended key, a base character whose code is
// its scan code, as on DOS.
class RunCodePages : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override
    {
        base = base_of(GetParam().base);
        run = std::make_unique<RunCodePage>(*base, GetParam().line);
        for (char32_t c : GetParam().line)
            listed[c] = run->byte_of(c);
    }

    std::unique_ptr<chars::BaseCodePage> base;
    std::unique_ptr<RunCodePage> run;
    std::map<char32_t, int> listed;  // each character of the line and its byte
};

}  // namespace run_code_page_test

#endif
