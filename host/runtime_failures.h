// What the program does when the C++ runtime cannot go on (runtime_failures.cpp). Nothing in
// the program catches an exception, so each failure ends it, as any other failure does.
#ifndef MOLVEX_HOST_RUNTIME_FAILURES_H
#define MOLVEX_HOST_RUNTIME_FAILURES_H

namespace host {

// Given by each front end: its device put back as far as exit() does not, `why` in one line
// under the program's name, exit code 255.
[[noreturn]] void end_in_runtime_failure(const char *why);

[[noreturn]] inline void out_of_memory()
{
    end_in_runtime_failure("out of memory");
}

}  // namespace host

#endif
