// The console's input as the virtual PC's keyboard: key records, one at a time.
#ifndef MOLVEX_WINDOWS_CONSOLE_KEYS_H
#define MOLVEX_WINDOWS_CONSOLE_KEYS_H

#include "host/paced_keys.h"
#include "windows/code_page.h"
#include "windows/console.h"

namespace win {

class ConsoleKeys : public host::KeyDevice {
public:
    ConsoleKeys(Console &console, const CodePage &code_page) : console_(console), code_page_(code_page) {}

    // The wait sleeps on the input handle, so that the program's polling waits in the system.
    Read read_key(vpc::KeyEvent *key, int timeout_ms) override;
    // Ctrl+C interrupts, as it does any console program.
    bool acted_as_control(uint8_t character) override;

private:
    Read read_waiting_records(vpc::KeyEvent *key);

    Console &console_;
    const CodePage &code_page_;
};

}  // namespace win

#endif
