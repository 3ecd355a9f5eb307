// Keystrokes from a person at a terminal or console, for the virtual PC's keyboard: read
// from the front end's device, paced by the clock, with the device's own control keys
// (Ctrl+C and the like) acting as they do for any program unless the prompt lists them.
#ifndef MOLVEX_HOST_PACED_KEYS_H
#define MOLVEX_HOST_PACED_KEYS_H

#include <string>

#include "host/listed_keys.h"
#include "pc/virtual/clock.h"
#include "pc/virtual/keyboard.h"

namespace host {

// What a front end's keyboard does.
class KeyDevice {
public:
    enum class Read {
        Key,      // a keystroke came
        Nothing,  // none within the time (or what came was no key)
        Gone,     // the device hung up: no key will ever come
    };
    // The next keystroke, waiting up to timeout_ms for it (0: only one already typed). Takes
    // no more of the device's input than that one key, so that keys typed after it stay
    // for whatever reads next.
    virtual Read read_key(vpc::KeyEvent *key, int timeout_ms) = 0;
    // For a character the prompt does not list: true when it is one of the device's own
    // control keys (interrupt, suspend, quit), which has now acted as that key does.
    virtual bool acted_as_control(uint8_t character) = 0;

protected:
    ~KeyDevice() = default;  // never destroyed through this interface: no destructor in its table
};

class PacedKeys : public vpc::KeySource {
public:
    // `listed`: the list's bytes, whose keys are the prompt's even when they are the
    // device's own control keys.
    PacedKeys(KeyDevice &device, vpc::Clock &clock, ListedKeys listed) : device_(device), clock_(clock), listed_(listed)
    {
    }

    // A peek that finds no key waits for one until just past the next whole second of the
    // clock: a poll of the keyboard, one peek when no key waits, sleeps once, and a timed
    // wait's clock readings see every second. The device is first asked for a key already
    // typed (a timeout of 0), and the clock is read only when none is.
    bool peek(vpc::KeyEvent *key) override;
    void drop() override { has_key_ = false; }
    bool exhausted() const override { return gone_; }

    // The device hung up during the run.
    bool gone() const { return gone_; }

private:
    int ms_to_next_second();
    KeyDevice::Read read_device();
    bool is_key(const vpc::KeyEvent &key);

    KeyDevice &device_;
    vpc::Clock &clock_;
    ListedKeys listed_;
    vpc::KeyEvent key_;
    bool has_key_ = false;
    bool gone_ = false;
};

}  // namespace host

#endif
