// A virtual PC for tests that call core operations one at a time.
#ifndef MOLVEX_TESTS_CORE_FIXTURE_H
#define MOLVEX_TESTS_CORE_FIXTURE_H

#include <string_view>

#include "pc/virtual/scripted_keys.h"
#include "pc/virtual/virtual_pc.h"

struct AttachedPc {
    vpc::ScriptedKeys keys;
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc;

    explicit AttachedPc(const vpc::DisplayConfig &display = {},
                        vpc::KeyboardBios bios = vpc::KeyboardBios::Enhanced)
        : pc(display, keys, clock, bios)
    {
        vpc::attach(&pc);
    }
    ~AttachedPc() { vpc::attach(nullptr); }
};

#endif
