// A console's code page: how its characters become the bytes a DOS program sees.
#ifndef MOLVEX_WINDOWS_CODE_PAGE_H
#define MOLVEX_WINDOWS_CODE_PAGE_H

#include <stdint.h>

namespace win {

class CodePage {
public:
    virtual ~CodePage() = default;
    virtual unsigned number() const = 0;
    // The byte for a UTF-16 unit, or -1 when the code page has none.
    virtual int byte_of(char16_t character) const = 0;
};

}  // namespace win

#endif
