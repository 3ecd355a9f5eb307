// The built-in one-byte character sets held to glibc's iconv, byte by byte: a byte iconv
// gives no character is none here either.
#include <iconv.h>
#include <stdint.h>

#include <gtest/gtest.h>

#include "characters/unicode.h"
#include "terminal/character_set.h"

namespace {

uint32_t iconv_code_point(const char *codeset, uint8_t byte)
{
    // With the byte order named, iconv writes no byte-order mark, so one character fits the four
    // bytes of out.
    iconv_t to_utf32 = iconv_open("UTF-32LE", codeset);
    EXPECT_NE(to_utf32, (iconv_t)-1) << codeset;
    char in[1] = {(char)byte};
    unsigned char out[4] = {};
    char *from = in, *to = (char *)out;
    size_t in_left = 1, out_left = 4;
    size_t done = iconv(to_utf32, &from, &in_left, &to, &out_left);
    iconv_close(to_utf32);
    // One whole code point brings out_left from 4 to 0; a byte refused, or accepted without
    // output, counts as no character.
    if (done == (size_t)-1 || out_left != 0)
        return chars::NO_CODE_POINT;
    return out[0] | out[1] << 8 | out[2] << 16 | (uint32_t)out[3] << 24;
}

TEST(CharacterSet, EachOneByteSetIsIconvs)
{
    for (const char *codeset : {"ISO-8859-1", "ISO-8859-15", "CP1252", "KOI8-R", "KOI8-U", "CP1251"}) {
        term::CharacterSet set = term::CharacterSet::named(codeset);
        // Ends the test on a different set, whose 256 bytes would otherwise be held to the wrong
        // iconv table.
        ASSERT_STREQ(set.name(), codeset);
        for (int byte = 0; byte < 0x100; ++byte)
            EXPECT_EQ(set.code_point_of((uint8_t)byte), iconv_code_point(codeset, (uint8_t)byte))
                << codeset << ", byte " << byte;
    }
}

}  // namespace
