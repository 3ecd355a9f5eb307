#include <gtest/gtest.h>

#include "text/number.h"

namespace {

struct NumberCase {
    const char *text;
    int32_t value;
};

class TextToLong : public testing::TestWithParam<NumberCase> {};

TEST_P(TextToLong, ReadsTheLeadingNumber)
{
    EXPECT_EQ(text_to_long(GetParam().text), GetParam().value) << "text: [" << GetParam().text << "]";
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToLong, testing::Values(
    NumberCase{"10", 10}, NumberCase{"  10", 10}, NumberCase{"0", 0}, NumberCase{"007", 7},
    NumberCase{"12ab", 12}, NumberCase{"abc", 0}, NumberCase{"", 0}, NumberCase{"   ", 0},
    NumberCase{"-3", -3}, NumberCase{"+7", 7}, NumberCase{"-", 0}, NumberCase{"--3", 0},
    NumberCase{"0x0a", 10}, NumberCase{"0xff", 255}, NumberCase{"0x1F", 1}, NumberCase{"0X0a", 0},
    NumberCase{"0x", 0}, NumberCase{"0xg", 0}, NumberCase{"0x-1f", -31}, NumberCase{"0-5", -5},
    NumberCase{"1f", 1}, NumberCase{"4294967297", 1}, NumberCase{"0x100000010", 16},
    NumberCase{"4294967295", -1}, NumberCase{"-2147483648", INT32_MIN}, NumberCase{"0x-80000000", INT32_MIN}, NumberCase{"-0x80000000", 0},
    NumberCase{"\t5", 0}, NumberCase{"5 6", 5}));

}  // namespace
