// The base of a run's code page in the Windows console: the console's input code page,
// which cmd reads a batch file's bytes with, when it is a one-byte one (437, 850, 866 ...);
// code page 437 under UTF-8 (65001) or another multi-byte code page.
#ifndef MOLVEX_WINDOWS_CONSOLE_BASE_CODE_PAGE_H
#define MOLVEX_WINDOWS_CONSOLE_BASE_CODE_PAGE_H

#include "characters/base_code_page.h"

namespace win {

class ConsoleBaseCodePage final : public chars::BaseCodePage {
public:
    ConsoleBaseCodePage();
    // The code page whose characters it holds: 437 in place of a multi-byte one.
    unsigned number() const { return number_; }
    uint32_t character_of(uint8_t byte) const override;

private:
    unsigned number_;
};

}  // namespace win

#endif
