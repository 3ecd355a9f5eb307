#include "console/keyboard.h"

#include "command/dos.h"
#include "console/service.h"

namespace {

enum : uint8_t {
    READ_KEY = 0x00,        // AH scan code, AL character
    CHECK_KEY = 0x01,       // ZF set: no key; otherwise AX as for a read, key left queued
    ENHANCED_READ = 0x10,   // the same, with the keys only enhanced keyboards have
    ENHANCED_CHECK = 0x11,
    UNTOUCHED_AL = 0xFE,
};

const uint32_t SECONDS_PER_DAY = 86400;

// Service 11h as a probe, entered with AL = FEh and ZF clear. An older BIOS leaves both as
// they were. An enhanced one sets ZF when no key waits (leaving AX alone) and otherwise
// puts the key in AX, so either change means enhanced.
bool keyboard_is_enhanced()
{
    call_service(service(INT_KEYBOARD, ENHANCED_CHECK << 8 | UNTOUCHED_AL));
    return regs.zf || regs.al != UNTOUCHED_AL;
}

// The key code of the pair a keyboard service left in AX.
KeyCode key_code()
{
    uint8_t character = regs.al;
    return character ? character : (KeyCode)(0x8000 | regs.ah);
}

}  // namespace

void read_bios_key(bool peek)
{
    uint32_t call = service(INT_KEYBOARD, peek ? CHECK_KEY << 8 : READ_KEY << 8);
    if (keyboard_is_enhanced())
        call += (ENHANCED_READ - READ_KEY) << 8;  // 10h and 11h for 00h and 01h
    call_service(call);
    if (!peek && regs.ah && regs.al == 0xE0)
        regs.al = 0;
}

KeyCode key_waiting()
{
    read_bios_key(true);
    return regs.zf ? 0 : key_code();
}

KeyCode poll_key()
{
    if (!key_waiting())
        return 0;
    read_bios_key(false);
    return key_code();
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
    dos_get_time();
    uint16_t minutes = (uint16_t)(regs.ch * 60 + regs.cl);  // below 1440: 16 bits do
    return minutes * 60UL + regs.dh;
}

KeyCode wait_key_seconds(uint16_t seconds)
{
    uint32_t start = seconds_since_midnight();
    for (;;) {
        KeyCode key = poll_key();
        if (key)
            return key;
        int32_t elapsed = (int32_t)(seconds_since_midnight() - start);
        if (elapsed < 0)
            elapsed += SECONDS_PER_DAY;  // the clock passed midnight
        if ((uint32_t)elapsed >= seconds)
            return 0;
    }
}
