// The virtual keyboard BIOS (interrupt 16h) over a source of keystrokes.
#ifndef MOLVEX_PC_VIRTUAL_KEYBOARD_H
#define MOLVEX_PC_VIRTUAL_KEYBOARD_H

#include <stdint.h>

#include "pc/virtual/regs.h"

namespace vpc {

// A keystroke as the enhanced services report it: the separate cursor keys with
// character E0h, F11 and F12 with scan codes 85h and 86h.
struct KeyEvent {
    uint8_t scan = 0;
    uint8_t character = 0;
    uint16_t pair() const { return (uint16_t)(scan << 8 | character); }
};

// Where keystrokes come from: a test's script, or a person at a terminal or console.
class KeySource {
public:
    virtual ~KeySource() = default;
    // The next keystroke, left queued; false when none is waiting. A program polls the
    // keyboard in a loop, one peek a poll that finds no key (console/keyboard.cpp), and
    // reads the clock between polls. So a peek that finds no key may wait for one, but
    // only until just past the next whole second of the clock: the polling sleeps in the
    // system, one wait a poll, and a timed wait's clock readings see every second. A
    // scripted source never waits.
    virtual bool peek(KeyEvent *key) = 0;
    // Removes the keystroke that peek returned.
    virtual void drop() = 0;
    // Told of every keyboard service call, before it is answered, and of every turn of a
    // read that waits for a key.
    virtual void on_call() {}
    // True when no keystroke will ever come again: a script that has run out.
    virtual bool exhausted() const { return false; }
};

enum class KeyboardBios {
    Enhanced,  // services 00h, 01h, 10h, 11h
    Older,     // services 00h and 01h only; any other leaves registers and flags alone
};

class Keyboard {
public:
    Keyboard(KeySource &source, KeyboardBios bios) : source_(source), bios_(bios) {}

    // Interrupt 16h, function AH. A read waits for a key; if none can ever come, stalled()
    // turns true instead.
    Answer service(Regs &regs);
    bool stalled() const { return stalled_; }

private:
    bool enhanced() const { return bios_ == KeyboardBios::Enhanced; }
    Answer read_key(Regs &regs, bool enhanced_services);
    Answer check_key(Regs &regs, bool enhanced_services);
    bool peek(KeyEvent *key, bool enhanced_services);
    // The next keystroke as the standard services see it; keys they cannot report are
    // removed. False when none waits.
    bool peek_standard(KeyEvent *key);

    KeySource &source_;
    KeyboardBios bios_;
    bool stalled_ = false;
};

// Keys only the enhanced services report: F11, F12 and the other scan codes above 84h,
// Ctrl+Up and the like on the separate cursor keys among them.
bool enhanced_only(const KeyEvent &key);

}  // namespace vpc

#endif
