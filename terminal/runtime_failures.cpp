// molvex's end on a failure of the C++ runtime (host/runtime_failures.cpp): the terminal's
// settings put back, as a stack object's destructor never runs on exit().
#include "host/runtime_failures.h"

#include <stdlib.h>

#include "host/failure_line.h"
#include "terminal/signals.h"

void host::end_in_runtime_failure(const char *why)
{
    term::restore_settings();
    host::write_failure_line("molvex", why);
    exit(255);
}
