// Keystrokes from the console's input, for the virtual PC's keyboard.
#ifndef MOLVEX_WINDOWS_CONSOLE_KEYS_H
#define MOLVEX_WINDOWS_CONSOLE_KEYS_H

#include <string>

#include "pc/virtual/keyboard.h"
#include "windows/code_page.h"
#include "windows/console.h"

namespace win {

class ConsoleKeys : public vpc::KeySource {
public:
    // `listed`: the option list as the prompt reads it. Ctrl+C, unless listed, interrupts
    // as it does any console program.
    ConsoleKeys(Console &console, const CodePage &code_page, std::string listed)
        : console_(console), code_page_(code_page), listed_(std::move(listed)) {}

    // With no key ready, a peek sleeps on the input handle until just past the next whole
    // second of the clock, so that the program's polling waits in the system and its clock
    // readings see each second; the peek after such a wait returns at once.
    bool peek(vpc::KeyEvent *key) override;
    void drop() override { has_key_ = false; }

private:
    bool read_waiting_records();

    Console &console_;
    const CodePage &code_page_;
    std::string listed_;
    vpc::KeyEvent key_;
    bool has_key_ = false;
    bool waited_ = false;
};

}  // namespace win

#endif
