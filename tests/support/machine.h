// The one test fixture: a virtual PC with a given screen, keys and clock, the core run on
// it (compiled for this host, or the real MOLVEX.COM in the emulator), or its operations
// called one at a time.
#ifndef MOLVEX_TESTS_SUPPORT_MACHINE_H
#define MOLVEX_TESTS_SUPPORT_MACHINE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command/process.h"
#include "pc/virtual/virtual_pc.h"
#include "tests/support/scripted_clock.h"
#include "tests/support/scripted_keys.h"
#ifdef MOLVEX_COM_PATH  // the tests that link the emulator runner, in a build that makes MOLVEX.COM
#include "tests/com_runner/com_runner.h"
#endif

enum class Target { HostCore, MolvexCom };

// Each target the test can run, for a parameterised test: MOLVEX.COM only where the build
// made it and the test links the emulator runner; and the name each adds to a test's.
inline auto built_targets()
{
#ifdef MOLVEX_COM_PATH
    return testing::Values(Target::HostCore, Target::MolvexCom);
#else
    return testing::Values(Target::HostCore);
#endif
}
inline const char *target_name(Target target)
{
    return target == Target::HostCore ? "HostCore" : "MolvexCom";
}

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
    vpc::Halt run(Target target)
    {
        if (target == Target::HostCore) {
            vpc::Halt halt = vpc::run_core(pc, program_start);
            fault = pc.fault();
            vpc::attach(&pc);
            return halt;
        }
#ifdef MOLVEX_COM_PATH
        return run_com({});
#else
        fault = "this test has no MOLVEX.COM to run";
        return vpc::Halt::Fault;
#endif
    }

#ifdef MOLVEX_COM_PATH
    // Runs MOLVEX.COM in the emulator, loaded as the options say, until it halts.
    vpc::Halt run_com(const vpc::ComOptions &options)
    {
        static const std::vector<uint8_t> image = vpc::read_com_file(MOLVEX_COM_PATH);
        if (image.empty()) {
            fault = "no " MOLVEX_COM_PATH;
            return vpc::Halt::Fault;
        }
        vpc::ComRun run = vpc::run_com(pc, image, options);
        fault = run.fault;
        return run.halt;
    }
#endif
};

#endif
