// A failure's one line on standard error, "name: message", as each way a program fails
// says it: a run refused (run.cpp) and a failure of the C++ runtime (runtime_failures.h).
#ifndef MOLVEX_HOST_FAILURE_LINE_H
#define MOLVEX_HOST_FAILURE_LINE_H

#include <stdio.h>

#include <initializer_list>

namespace host {

inline void write_failure_line(const char *name, const char *message)
{
    for (const char *part : {name, ": ", message, "\n"})
        fputs(part, stderr);
    fflush(stderr);
}

}  // namespace host

#endif
