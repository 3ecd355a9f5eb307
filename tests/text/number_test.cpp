#include <string>

#include <gtest/gtest.h>

#include "text/number.h"

namespace {

struct NumberCase {
    const char *name;
    const char *text;
    int32_t value;
};

class TextToLong : public testing::TestWithParam<NumberCase> {};

TEST_P(TextToLong, ReadsTheLeadingNumber)
{
    EXPECT_EQ(text_to_long(GetParam().text), GetParam().value) << "text: [" << GetParam().text << "]";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, TextToLong, testing::Values(
    NumberCase{.name = "Decimal", .text = "10", .value = 10},
    NumberCase{.name = "LeadingBlanks", .text = "  10", .value = 10},
    NumberCase{.name = "Zero", .text = "0", .value = 0},
    NumberCase{.name = "LeadingZeros", .text = "007", .value = 7},
    NumberCase{.name = "StopsAtALetter", .text = "12ab", .value = 12},
    NumberCase{.name = "NoDigits", .text = "abc", .value = 0},
    NumberCase{.name = "Empty", .text = "", .value = 0},
    NumberCase{.name = "OnlyBlanks", .text = "   ", .value = 0},
    NumberCase{.name = "Minus", .text = "-3", .value = -3},
    NumberCase{.name = "Plus", .text = "+7", .value = 7},
    NumberCase{.name = "SignWithoutDigits", .text = "-", .value = 0},
    NumberCase{.name = "TwoSigns", .text = "--3", .value = 0},
    NumberCase{.name = "Hexadecimal", .text = "0x0a", .value = 10},
    NumberCase{.name = "HexadecimalFF", .text = "0xff", .value = 255},
    NumberCase{.name = "UpperCaseHexDigitEnds", .text = "0x1F", .value = 1},
    NumberCase{.name = "UpperCaseXIsNoPrefix", .text = "0X0a", .value = 0},
    NumberCase{.name = "HexPrefixWithoutDigits", .text = "0x", .value = 0},
    NumberCase{.name = "HexPrefixThenNoDigit", .text = "0xg", .value = 0},
    NumberCase{.name = "SignAfterTheHexPrefix", .text = "0x-1f", .value = -31},
    NumberCase{.name = "SignAfterAZero", .text = "0-5", .value = -5},
    NumberCase{.name = "HexDigitInDecimal", .text = "1f", .value = 1},
    NumberCase{.name = "DecimalWrapsAt32Bits", .text = "4294967297", .value = 1},
    NumberCase{.name = "HexWrapsAt32Bits", .text = "0x100000010", .value = 16},
    NumberCase{.name = "AllOnesIsMinusOne", .text = "4294967295", .value = -1},
    NumberCase{.name = "SmallestInt32", .text = "-2147483648", .value = INT32_MIN},
    NumberCase{.name = "SmallestInt32InHex", .text = "0x-80000000", .value = INT32_MIN},
    NumberCase{.name = "SignBeforeTheHexPrefix", .text = "-0x80000000", .value = 0},
    NumberCase{.name = "TabIsNoBlank", .text = "\t5", .value = 0},
    NumberCase{.name = "StopsAtABlank", .text = "5 6", .value = 5}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
