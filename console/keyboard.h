// The keyboard through the PC BIOS, without echo, and waits on the time-of-day clock.
#ifndef MOLVEX_CONSOLE_KEYBOARD_H
#define MOLVEX_CONSOLE_KEYBOARD_H

#include <stdint.h>

// Never 0: the character code of an ordinary key, 8000h + scan code for an extended one.
typedef uint16_t KeyCode;

// One call of the BIOS keyboard service, enhanced where the BIOS has it: the (scan code in
// AH, character in AL) pair, for a read of the next key, with the E0h character of the
// separate cursor keys made 0; for a peek of the waiting key, which stays queued, or
// NO_KEY when none waits.
enum : int32_t { NO_KEY = -1 };
int32_t read_bios_key(bool peek);

KeyCode key_waiting();  // the waiting key, left queued, or 0
KeyCode poll_key();     // the waiting key, removed, or 0 at once
KeyCode wait_key();     // the next key, however long it takes

// The key pressed within `seconds`, or 0 when none was; a wait across midnight lasts as long.
KeyCode wait_key_seconds(uint16_t seconds);

uint32_t seconds_since_midnight();

#endif
