// The code page of a run over the code pages glibc's iconv gives (850 and 866), as the
// Windows console's stand-ins, and code page 437's table held to iconv's. iconv's modules
// come with the host's C library alone: a build for another CPU leaves this file out.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/run_code_page.h"
#include "tests/characters/run_code_page_test.h"
#include "tests/support/iconv_code_page.h"

namespace {

using namespace run_code_page_test;

TEST(BaseCodePage, TheTableOf437IsIconvs)
{
    chars::CodePage437 table;
    IconvCodePage iconv(437);
    for (int byte = 0x80; byte < 0x100; ++byte)
        EXPECT_EQ(table.character_of((uint8_t)byte), iconv.character_of((uint8_t)byte)) << "byte " << byte;
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryBaseCharacter, testing::Values(850u, 866u),
                         [](const auto &info) { return "CodePage" + std::to_string(info.param); });

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, RunCodePages, testing::Values(
    ListCase{"CyrillicIn866", 866, TAIL + U"дн"},
    ListCase{"AccentBeyond866", 866, TAIL + U"éдн"},
    ListCase{"Latin1In850", 850, TAIL + U"øæÿ日"},
    ListCase{"Cyrillic121In866", 866, TAIL + CYRILLIC_121},
    ListCase{"Cyrillic121In850", 850, TAIL + CYRILLIC_121},
    ListCase{"Cjk121AndBaseCharactersIn850", 850, CJK_121 + U"øàÇü\u00A0"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(RunCodePage, KeepsAltLeftOnTheByteOfItsBaseCharacter)
{
    IconvCodePage cp850(850);
    RunCodePage run(cp850, TAIL + U"ø日");
    EXPECT_EQ(run.byte_of(U'ø'), 0x9B);
    KeyEvent k;
    ASSERT_TRUE(run.keystroke_in_run(vpc::key_press(PcKey::Left, vpc::HELD_ALT), &k));
    EXPECT_EQ(compared_byte(k), 0x9B) << "Alt+Left matches ø, as on DOS under code page 850";
}

// A base with holes: those bytes show no character and give no code away to one. At BFh a
// C1 control (CSI), as Windows gives a byte a code page leaves undefined (81h of 1252 is
// U+0081): shown as it is, CSI would start a control sequence in a terminal.
class HalfCodePage : public chars::BaseCodePage {
public:
    uint32_t character_of(uint8_t byte) const override
    {
        if (byte == 0xBF)
            return 0x9B;
        return byte < 0xC0 ? 0x0410 + byte - 0x80 : chars::NO_CODE_POINT;
    }
};

TEST(RunCodePage, ShowsTheBasesGlyphs)
{
    RunCodePage pc(chars::CodePage437(), U"");
    EXPECT_EQ(pc.glyph_of(0x00), 0x20u);
    EXPECT_EQ(pc.glyph_of(0x01), 0x263Au);
    EXPECT_EQ(pc.glyph_of('A'), (uint32_t)'A');
    EXPECT_EQ(pc.glyph_of(0x7F), 0x2302u);
    EXPECT_EQ(pc.glyph_of(0x85), (uint32_t)U'à');
    RunCodePage cyrillic(*base_of(866), U"");
    EXPECT_EQ(cyrillic.glyph_of(0xA4), (uint32_t)U'д');
    EXPECT_EQ(cyrillic.glyph_of(0x01), 0x263Au);
    RunCodePage half(HalfCodePage(), U"Б日");
    EXPECT_EQ(half.glyph_of(0x81), (uint32_t)U'Б');
    EXPECT_EQ(half.glyph_of(0xC1), 0xFFFDu);
    EXPECT_EQ(half.glyph_of(0xBF), 0xFFFDu) << "a control shows as no character";
    EXPECT_EQ(half.byte_of(U'Б'), 0x81);
    EXPECT_GE(half.byte_of(U'日'), 0x80);
}

}  // namespace
