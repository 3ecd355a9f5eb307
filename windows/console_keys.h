// The console's input as the virtual PC's keyboard: key records, one at a time.
#ifndef MOLVEX_WINDOWS_CONSOLE_KEYS_H
#define MOLVEX_WINDOWS_CONSOLE_KEYS_H

#include "host/paced_keys.h"
#include "host/run_code_page.h"
#include "host/unicode.h"
#include "windows/console.h"

namespace win {

class ConsoleKeys : public host::KeyDevice {
public:
    explicit ConsoleKeys(Console &console) : console_(console) {}

    // The run's code page, which makes each character typed a byte: set before any read.
    void set_code_page(const host::RunCodePage *code_page) { code_page_ = code_page; }

    // The wait sleeps on the input handle, so that the program's polling waits in the system.
    Read read_key(vpc::KeyEvent *key, int timeout_ms) override;
    // Ctrl+C interrupts, as it does any console program.
    bool acted_as_control(uint8_t character) override;

private:
    Read read_waiting_records(vpc::KeyEvent *key);

    Console &console_;
    const host::RunCodePage *code_page_ = nullptr;
    host::Utf16Joiner joiner_;  // a character that comes as two records
};

}  // namespace win

#endif
