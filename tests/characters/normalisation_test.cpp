// Canonical decomposition held to Unicode's NormalizationTest.txt: for every line,
// c3 = NFD(c1) = NFD(c2) = NFD(c3) and c5 = NFD(c4) = NFD(c5).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/normalisation.h"
#include "characters/unicode_properties.h"
#include "tests/support/unicode_data.h"

namespace {

std::vector<std::u32string> columns_of(const std::string &text)
{
    std::vector<std::u32string> columns;
    size_t start = 0;
    for (size_t semicolon; (semicolon = text.find(';', start)) != std::string::npos; start = semicolon + 1)
        columns.push_back(code_points_of(text.substr(start, semicolon - start)));
    return columns;
}

TEST(NormalizationTest, EveryLineDecomposesCanonically)
{
    std::vector<DataLine> lines = data_lines(MOLVEX_UNICODE_DIR "/NormalizationTest.txt");
    ASSERT_FALSE(lines.empty());
    for (const DataLine &line : lines) {
        if (line.text[0] == '@')
            continue;  // a part's heading
        std::vector<std::u32string> c = columns_of(line.text);
        ASSERT_GE(c.size(), 5u) << "line " << line.number;
        for (int i : {0, 1, 2})
            EXPECT_EQ(chars::canonical_decomposition(c[i]), c[2])
                << "line " << line.number << ", NFD(c" << i + 1 << ")";
        for (int i : {3, 4})
            EXPECT_EQ(chars::canonical_decomposition(c[i]), c[4])
                << "line " << line.number << ", NFD(c" << i + 1 << ")";
    }
}

TEST(Normalisation, CombiningClasses)
{
    EXPECT_EQ(chars::combining_class(U'a'), 0);
    EXPECT_EQ(chars::combining_class(0x0301), 230);
    EXPECT_EQ(chars::combining_class(0x0323), 220);
    EXPECT_EQ(chars::combining_class(0x110000), 0) << "no code point";
}

TEST(Normalisation, NoCodePointPassesUnchanged)
{
    EXPECT_EQ(chars::canonical_decomposition(std::u32string(1, (char32_t)0x110000)),
              std::u32string(1, (char32_t)0x110000));
}

}  // namespace
