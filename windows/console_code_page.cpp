#include "windows/console_code_page.h"

#include <windows.h>

namespace win {

ConsoleCodePage::ConsoleCodePage() : number_(GetConsoleCP())
{
    if (number_ == 0)
        number_ = GetOEMCP();
}

// No best fit: a character the code page lacks is no key and no word, never a look-alike.
int ConsoleCodePage::byte_of(char16_t character) const
{
    if (number_ == CP_UTF8)  // a DOS program's byte is one character: ASCII alone fits
        return character < 0x80 ? (int)character : -1;
    wchar_t unit = (wchar_t)character;
    char bytes[4];
    BOOL defaulted = FALSE;
    int n = WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes, nullptr, &defaulted);
    if (n != 1 || defaulted)
        return -1;
    return (uint8_t)bytes[0];
}

}  // namespace win
