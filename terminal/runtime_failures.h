// The program's answers to the C++ runtime's failures (runtime_failures.cpp).
#ifndef MOLVEX_TERMINAL_RUNTIME_FAILURES_H
#define MOLVEX_TERMINAL_RUNTIME_FAILURES_H

namespace term {

// Memory not to be had: the terminal's settings put back, one line, exit code 255.
[[noreturn]] void out_of_memory();

}  // namespace term

#endif
