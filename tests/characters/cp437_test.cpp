// Code page 437's table: a glyph for every byte.
#include <set>

#include <gtest/gtest.h>

#include "characters/cp437.h"

namespace {

TEST(CodePage437, EveryByteHasAPrintableGlyphOfItsOwn)
{
    std::set<uint32_t> glyphs;
    for (int byte = 1; byte < 256; ++byte) {
        uint32_t glyph = chars::cp437_to_unicode((uint8_t)byte);
        EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F) << "byte " << byte;
        EXPECT_TRUE(glyphs.insert(glyph).second) << "byte " << byte << " shares its glyph";
        if (byte >= 0x20 && byte < 0x7F)
            EXPECT_EQ(glyph, (uint32_t)byte);
    }
    EXPECT_EQ(chars::cp437_to_unicode(0), 0x20u);
}

}  // namespace
