// Keystrokes from a test's script, each arriving after a chosen number of keyboard calls.
#ifndef MOLVEX_PC_VIRTUAL_SCRIPTED_KEYS_H
#define MOLVEX_PC_VIRTUAL_SCRIPTED_KEYS_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <initializer_list>

#include "pc/virtual/keyboard.h"

namespace vpc {

struct ScriptedKey {
    KeyEvent key;
    uint32_t delay_calls = 0;  // keyboard calls after the previous key was taken
};

class ScriptedKeys : public KeySource {
public:
    // Calls that may find no key once the script has run out, before the program counts
    // as waiting for a key that never comes.
    static constexpr uint32_t IDLE_LIMIT = 200000;
    void set_idle_limit(uint32_t calls) { idle_limit_ = calls; }

    ScriptedKeys() = default;
    ScriptedKeys(std::initializer_list<ScriptedKey> keys) : keys_(keys) {}

    void add(KeyEvent key, uint32_t delay_calls = 0) { keys_.push_back({key, delay_calls}); }
    size_t left() const { return keys_.size(); }

    bool peek(KeyEvent *key) override;
    void drop() override;
    void on_call() override;
    bool exhausted() const override { return keys_.empty() && idle_calls_ > idle_limit_; }

private:
    std::deque<ScriptedKey> keys_;
    uint32_t calls_since_take_ = 0;
    uint32_t idle_calls_ = 0;
    uint32_t idle_limit_ = IDLE_LIMIT;
};

// Keys as a US keyboard types them: scan code and character.
KeyEvent typed(char character);
KeyEvent extended(uint8_t scan);     // function keys, Alt combinations: character 00h
KeyEvent cursor_key(uint8_t scan);   // the separate cursor and editing keys: character E0h

enum : uint8_t {
    SCAN_F1 = 0x3B, SCAN_F10 = 0x44, SCAN_F11 = 0x85, SCAN_F12 = 0x86,
    SCAN_UP = 0x48, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D, SCAN_DOWN = 0x50,
    SCAN_HOME = 0x47, SCAN_END = 0x4F, SCAN_PAGE_UP = 0x49, SCAN_PAGE_DOWN = 0x51,
    SCAN_INSERT = 0x52, SCAN_DELETE = 0x53,
};

// Scan code of a character on a US keyboard, 0 for one it has no key for.
uint8_t scan_code_of(char character);

}  // namespace vpc

#endif
