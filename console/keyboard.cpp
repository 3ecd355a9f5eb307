#include "console/keyboard.h"

#include "pc/pc.h"

namespace {

enum : uint8_t {
    READ_KEY = 0x00,        // AH scan code, AL character
    CHECK_KEY = 0x01,       // no key, or AX as for a read with the key left queued
    ENHANCED_READ = 0x10,   // the same, with the keys only enhanced keyboards have
    ENHANCED_CHECK = 0x11,
    UNTOUCHED_AL = 0xFE,
};

// Service 11h as a probe, entered with AL = FEh and ZF clear. An older BIOS leaves both as
// they were. An enhanced one sets ZF when no key waits (leaving AX alone) and otherwise
// puts the key in AX, so either change means enhanced. Returns what to add to the
// standard services' numbers: 10h for the enhanced ones, or 0.
uint8_t enhanced_offset()
{
    uint16_t pair;
    bool waiting = bios_check_key(ENHANCED_CHECK << 8 | UNTOUCHED_AL, &pair);
    return !waiting || (uint8_t)pair != UNTOUCHED_AL ? ENHANCED_READ - READ_KEY : 0;
}

// The key code of a BIOS pair.
KeyCode key_code(uint16_t pair)
{
    uint8_t character = (uint8_t)pair;
    return character ? character : (KeyCode)(0x8000 | pair >> 8);
}

// One call of the BIOS keyboard service, enhanced where the BIOS has it: the (scan code in
// AH, character in AL) pair, for a read of the next key, with the E0h character of the
// separate cursor keys made 0; for a peek of the waiting key, which stays queued, or
// NO_KEY when none waits. Folded into each caller, where `peek` is a constant: the call
// would cost more than the branch it leaves out.
enum : int32_t { NO_KEY = -1 };
[[gnu::always_inline]] inline int32_t read_bios_key(bool peek)
{
    uint8_t offset = enhanced_offset();
    if (peek) {
        uint16_t pair;
        return bios_check_key((uint16_t)((CHECK_KEY + offset) << 8), &pair) ? (int32_t)pair : (int32_t)NO_KEY;
    }
    uint16_t key = bios_read_key(READ_KEY + offset);
    if (key > 0xFF && (uint8_t)key == 0xE0)
        key &= 0xFF00;  // the separate cursor keys: as the keypad's
    return key;
}

}  // namespace

KeyCode key_waiting()
{
    int32_t peeked = read_bios_key(true);
    return peeked == NO_KEY ? 0 : key_code((uint16_t)peeked);
}

KeyCode poll_key()
{
    if (read_bios_key(true) == NO_KEY)  // key_waiting's answer, without making the key code
        return 0;
    return key_code((uint16_t)read_bios_key(false));
}

KeyCode wait_key()
{
    KeyCode key;
    while (!(key = poll_key()))
        ;
    return key;
}

uint32_t seconds_since_midnight()
{
    uint8_t second;
    uint16_t hour_minute = dos_get_time(&second);
    uint16_t minutes = (uint16_t)((hour_minute >> 8) * 60 + (uint8_t)hour_minute);  // below 1440: 16 bits do
    return minutes * 60UL + second;
}

// Counted down by the steps of the clock's second from one reading to the next, rather than
// as seconds since midnight against a start taken the same way: fewer bytes in real mode,
// and midnight needs no case of its own. Each poll reads the clock, far less than a minute
// apart, so a step is the change of the second modulo 60. The step is a signed byte widened
// to 16 bits before it meets `seconds`: compared as ints, real-mode code pays 32-bit moves.
KeyCode wait_key_seconds(uint16_t seconds)
{
    static uint8_t last;  // the second of the latest reading; static: fewer bytes than the stack
    dos_get_time(&last);
    for (;;) {
        KeyCode key = poll_key();
        if (key)
            return key;
        uint8_t now;
        dos_get_time(&now);
        int8_t change = (int8_t)(now - last);
        if (change < 0)
            change += 60;  // into the next minute
        last = now;
        uint16_t step = (uint8_t)change;
        if (step >= seconds)
            return 0;
        seconds -= step;
    }
}
