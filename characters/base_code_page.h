// A one-byte code page as a run's base: the characters whose bytes a DOS program on the
// same machine would see. Bytes below 80h are ASCII in every base.
#ifndef MOLVEX_CHARACTERS_BASE_CODE_PAGE_H
#define MOLVEX_CHARACTERS_BASE_CODE_PAGE_H

#include <stdint.h>

#include "characters/unicode.h"

namespace chars {

class BaseCodePage {
public:
    virtual ~BaseCodePage() = default;
    // The character byte 80h-FFh stands for, or NO_CODE_POINT where the code page has none.
    virtual uint32_t character_of(uint8_t byte) const = 0;
};

// Code page 437, the PC's own: the native program's base, and the Windows console's under
// a multi-byte code page.
class CodePage437 final : public BaseCodePage {
public:
    uint32_t character_of(uint8_t byte) const override;
};

}  // namespace chars

#endif
