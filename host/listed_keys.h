// The bytes the option list holds, as a set. A key the terminal or console has a meaning of
// its own for (Ctrl+C interrupts, Ctrl+S stops the output, whatever `stty` made them) is
// the prompt's key when the list holds it: worked out once for the run, and handed to the
// device and to the key pacing.
#ifndef MOLVEX_HOST_LISTED_KEYS_H
#define MOLVEX_HOST_LISTED_KEYS_H

#include <stdint.h>

#include <string_view>

namespace host {

class ListedKeys {
public:
    ListedKeys() = default;
    // `option_list`: the list's bytes in the run's code page.
    explicit ListedKeys(std::string_view option_list)
    {
        for (char c : option_list)
            words_[(uint8_t)c / 64] |= (uint64_t)1 << (uint8_t)c % 64;
    }

    // Whether the list holds the byte; false for a value that is none (a terminal gives -1
    // for a special character it has turned off) and for 00h, which no list holds.
    bool holds(int byte) const { return byte > 0 && byte < 0x100 && (words_[byte / 64] >> byte % 64 & 1); }

private:
    uint64_t words_[4] = {};
};

}  // namespace host

#endif
