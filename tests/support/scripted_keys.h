// Keystrokes from a test's script, each arriving after a chosen number of keyboard calls.
#ifndef MOLVEX_TESTS_SUPPORT_SCRIPTED_KEYS_H
#define MOLVEX_TESTS_SUPPORT_SCRIPTED_KEYS_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <initializer_list>

#include "tests/support/key_events.h"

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
    uint32_t empty_peeks() const { return empty_peeks_; }  // peeks that found no key

    bool peek(KeyEvent *key) override;
    void drop() override;
    void on_call() override;
    bool exhausted() const override { return keys_.empty() && idle_calls_ > idle_limit_; }

private:
    std::deque<ScriptedKey> keys_;
    uint32_t calls_since_take_ = 0;
    uint32_t idle_calls_ = 0;
    uint32_t empty_peeks_ = 0;
    uint32_t idle_limit_ = IDLE_LIMIT;
};

}  // namespace vpc

#endif
