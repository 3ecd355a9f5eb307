/*
 * Looks up bytes from 80h in the CP437 table, refusing ASCII ones.
 */
#include "characters/base_code_page.h"

#include "characters/cp437.h"

namespace chars {

uint32_t CodePage437::character_of(uint8_t byte) const
{
    return byte >= 0x80 ? cp437_to_unicode(byte) : NO_CODE_POINT;
}

}  // namespace chars
