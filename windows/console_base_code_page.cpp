#include "windows/console_base_code_page.h"

#include <windows.h>

namespace win {

namespace {

bool one_byte(unsigned code_page)
{
    CPINFO info;
    return GetCPInfo(code_page, &info) && info.MaxCharSize == 1;
}

// The character a byte stands for: none where the code page leaves the byte undefined,
// never a stand-in.
uint32_t decoded(unsigned code_page, uint8_t byte)
{
    char in = (char)byte;
    wchar_t out[2];
    int n = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    return n == 1 ? (uint32_t)out[0] : chars::NO_CODE_POINT;
}

}  // namespace

ConsoleBaseCodePage::ConsoleBaseCodePage() : number_(GetConsoleCP())
{
    if (number_ == 0)
        number_ = GetOEMCP();
    if (!one_byte(number_))
        number_ = 437;
}

uint32_t ConsoleBaseCodePage::character_of(uint8_t byte) const
{
    if (byte < 0x80)
        return chars::NO_CODE_POINT;
    return number_ == 437 ? chars::CodePage437().character_of(byte) : decoded(number_, byte);
}

}  // namespace win
