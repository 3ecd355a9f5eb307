// The console's input code page, the one cmd reads a batch file's bytes with.
#ifndef MOLVEX_WINDOWS_CONSOLE_CODE_PAGE_H
#define MOLVEX_WINDOWS_CONSOLE_CODE_PAGE_H

#include "windows/code_page.h"

namespace win {

class ConsoleCodePage : public CodePage {
public:
    ConsoleCodePage();
    unsigned number() const override { return number_; }
    int byte_of(char16_t character) const override;

private:
    unsigned number_;
};

}  // namespace win

#endif
