// The one test fixture: a virtual PC with a given screen, keys and clock, the core run on
// it (compiled for this host, or the real MOLVEX.COM in the emulator), or its operations
// called one at a time.
#ifndef MOLVEX_TESTS_MACHINE_H
#define MOLVEX_TESTS_MACHINE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command/process.h"
#include "pc/virtual/virtual_pc.h"
#include "tests/com_runner/com_runner.h"
#include "tests/scripted_keys.h"

enum class Target { HostCore, MolvexCom };

// Both targets, for a parameterised test; and the name each adds to a test's.
inline auto both_targets() { return testing::Values(Target::HostCore, Target::MolvexCom); }
inline const char *target_name(Target target) { return target == Target::HostCore ? "HostCore" : "MolvexCom"; }

struct Machine {
    vpc::ScriptedKeys keys;
    vpc::ScriptedClock clock;
    vpc::VirtualPc pc;
    std::string fault;  // why the latest run did not end by MS-DOS function 4Ch

    explicit Machine(const vpc::DisplayConfig &display = {}, vpc::KeyboardBios bios = vpc::KeyboardBios::Enhanced,
                     vpc::ScriptedClock start = vpc::ScriptedClock())
        : clock(start), pc(display, keys, clock, bios)
    {
        vpc::attach(&pc);  // core operations called one at a time reach this PC
    }
    ~Machine() { vpc::attach(nullptr); }
    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;

    // Runs the whole program on the target until it halts.
    vpc::Halt run(Target target, const vpc::ComOptions &options = {})
    {
        if (target == Target::HostCore) {
            vpc::Halt halt = vpc::run_core(pc, program_start);
            fault = pc.fault();
            vpc::attach(&pc);
            return halt;
        }
        static const std::vector<uint8_t> image = vpc::read_com_file(MOLVEX_COM_PATH);
        if (image.empty()) {
            fault = "no " MOLVEX_COM_PATH;
            return vpc::Halt::Fault;
        }
        vpc::ComRun run = vpc::run_com(pc, image, options);
        fault = run.fault;
        return run.halt;
    }
};

#endif
