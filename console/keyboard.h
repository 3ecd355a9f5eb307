// The keyboard through the PC BIOS, without echo, and waits on the time-of-day clock.
#ifndef MOLVEX_CONSOLE_KEYBOARD_H
#define MOLVEX_CONSOLE_KEYBOARD_H

#include <stdint.h>

// Never 0: the character code of an ordinary key, 8000h + scan code for an extended one.
typedef uint16_t KeyCode;

KeyCode key_waiting();  // the waiting key, left queued, or 0
KeyCode poll_key();     // the waiting key, removed, or 0 at once
KeyCode wait_key();     // the next key, however long it takes

// The key pressed within `seconds`, or 0 when none was; a wait across midnight lasts as long.
KeyCode wait_key_seconds(uint16_t seconds);

uint32_t seconds_since_midnight();

#endif
