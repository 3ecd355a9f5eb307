// A one-byte code page from glibc's iconv (CP437, CP850, CP866 ...): on the host, the
// stand-in for a Windows console's code page as a run's base.
#ifndef MOLVEX_TESTS_SUPPORT_ICONV_CODE_PAGE_H
#define MOLVEX_TESTS_SUPPORT_ICONV_CODE_PAGE_H

#include <iconv.h>

#include <memory>

#include "characters/base_code_page.h"

class IconvCodePage : public chars::BaseCodePage {
public:
    explicit IconvCodePage(unsigned number);
    ~IconvCodePage() override;
    IconvCodePage(const IconvCodePage &) = delete;
    IconvCodePage &operator=(const IconvCodePage &) = delete;

    unsigned number() const { return number_; }
    uint32_t character_of(uint8_t byte) const override;

private:
    unsigned number_;
    iconv_t to_characters_;  // to UTF-32LE
};

// A run's base by its number: code page 437 from the host's table, any other from iconv.
std::unique_ptr<chars::BaseCodePage> base_of(unsigned number);

#endif
