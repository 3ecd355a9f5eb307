#include "tests/support/iconv_code_page.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Converts in[0..in_size) whole; the bytes written, or -1 when iconv refuses any of it.
int convert(iconv_t descriptor, const char *in, size_t in_size, char *out, size_t out_size)
{
    char *from = (char *)in, *to = out;
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    if (iconv(descriptor, &from, &in_size, &to, &out_size) == (size_t)-1 || in_size != 0)
        return -1;
    return (int)(to - out);
}

}  // namespace

IconvCodePage::IconvCodePage(unsigned number) : number_(number)
{
    std::string name = "CP" + std::to_string(number);
    to_characters_ = iconv_open("UTF-32LE", name.c_str());
    EXPECT_NE(to_characters_, (iconv_t)-1) << "iconv has no " << name;
}

IconvCodePage::~IconvCodePage()
{
    if (to_characters_ != (iconv_t)-1)
        iconv_close(to_characters_);
}

uint32_t IconvCodePage::character_of(uint8_t byte) const
{
    char in = (char)byte;
    unsigned char out[8];
    if (to_characters_ == (iconv_t)-1 || convert(to_characters_, &in, 1, (char *)out, sizeof out) != 4)
        return chars::NO_CODE_POINT;
    return (uint32_t)out[0] | out[1] << 8 | out[2] << 16 | (uint32_t)out[3] << 24;
}

std::unique_ptr<chars::BaseCodePage> base_of(unsigned number)
{
    if (number == 437)
        return std::make_unique<chars::CodePage437>();
    return std::make_unique<IconvCodePage>(number);
}
