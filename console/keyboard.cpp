#include "console/keyboard.h"

#include "pc/pc.h"

namespace {

enum : uint8_t {
    READ_KEY = 0x00,       // AH scan code, AL character
    CHECK_KEY = 0x01,      // no key, or AX as for a read with the key left queued
    ENHANCED_READ = 0x10,  // the same, with the keys only enhanced keyboards have
    ENHANCED_CHECK = 0x11,
    UNTOUCHED_AL = 0xFE,
};

// The key code of a BIOS pair.
KeyCode key_code(uint16_t pair)
{
    uint8_t character = (uint8_t)pair;
    return character ? character : (KeyCode)(0x8000 | pair >> 8);
}

// A check of the BIOS keyboard for a waiting key, which stays queued: true with its (scan
// code in AH, character in AL) pair. Service 11h entered with AL = FEh and ZF clear is at
// once the probe for an enhanced BIOS and its check: an enhanced BIOS sets ZF when no key
// waits (leaving AX alone) and otherwise puts the key in AX; an older one leaves both as
// they were. So ZF set or AL changed is an enhanced BIOS's answer, and only ZF clear with
// AL still FEh (an older BIOS, or a waiting key whose character is FEh) asks service 01h.
// *read_offset gets what to add to the standard read's number: 10h for the enhanced read,
// or 0. An idle poll so checks the BIOS once.
bool check_bios_key(uint8_t *read_offset, uint16_t *pair)
{
    *read_offset = ENHANCED_READ - READ_KEY;
    if (!bios_check_key(ENHANCED_CHECK << 8 | UNTOUCHED_AL, pair))
        return false;
    if ((uint8_t)*pair != UNTOUCHED_AL)
        return true;
    *read_offset = 0;
    return bios_check_key(CHECK_KEY << 8, pair);
}

// The next key's BIOS pair, with the E0h character of the separate cursor keys made 0.
uint16_t read_bios_key(uint8_t read_offset)
{
    uint16_t key = bios_read_key(READ_KEY + read_offset);
    if (key > 0xFF && (uint8_t)key == 0xE0)
        key &= 0xFF00;  // the separate cursor keys: as the keypad's
    return key;
}

}  // namespace

// A poll that finds no key checks the BIOS keyboard once, and a timed wait reads the clock
// between polls. The virtual PC's key sources count on it (pc/virtual/keyboard.h): one that
// sleeps on a check that finds no key, until just past the clock's next second, so sleeps
// once a poll, and a timed wait's readings see every second. Keep it to one check a poll.
KeyCode key_waiting()
{
    uint8_t read_offset;
    uint16_t pair;
    return check_bios_key(&read_offset, &pair) ? key_code(pair) : 0;
}

KeyCode poll_key()
{
    uint8_t read_offset;
    uint16_t pair;
    if (!check_bios_key(&read_offset, &pair))  // key_waiting's answer, without making the key code
        return 0;
    return key_code(read_bios_key(read_offset));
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
