// The console's input as the virtual PC's keyboard: key records, one at a time.
#ifndef MOLVEX_WINDOWS_CONSOLE_KEYS_H
#define MOLVEX_WINDOWS_CONSOLE_KEYS_H

#include "characters/character_keys.h"
#include "characters/unicode.h"
#include "host/paced_keys.h"
#include "windows/win32_console.h"

namespace win {

class ConsoleKeys : public host::KeyDevice {
public:
    explicit ConsoleKeys(Win32Console &console) : console_(console) {}

    // The characters typed as keys, over the run's code page: set before any read.
    void set_characters(chars::CharacterKeys *characters) { characters_ = characters; }

    // The wait sleeps on the input handle, so that the program's polling waits in the system.
    Read read_key(vpc::KeyEvent *key, int timeout_ms) override;
    // Ctrl+C interrupts, as it does any console program.
    bool acted_as_control(uint8_t character) override;

private:
    Read read_waiting_records(vpc::KeyEvent *key);

    Win32Console &console_;
    chars::CharacterKeys *characters_ = nullptr;
    chars::Utf16Joiner joiner_;  // a character that comes as two records
};

}  // namespace win

#endif
