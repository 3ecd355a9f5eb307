// What the C++ runtime does when it cannot go on: memory not to be had (program_memory.cpp
// comes here too), a string longer than any, an index out of range. Nothing in the program
// catches an exception, so each of these ends it; these versions put the terminal's settings
// back, say so in one line and end with 255, as any other failure does. The runtime's own
// would first build an exception, and linked in, its machinery costs every start: an
// emergency pool allocated before main, the unwinder (with the dynamic loader as a second
// library to bind), the demangler, two more string implementations. Without them, molvex
// starts and exits markedly quicker (bench/start_bench.cpp).
#include "terminal/runtime_failures.h"

#include <stdio.h>
#include <stdlib.h>

#include "terminal/signals.h"

namespace {

[[noreturn]] void fail(const char *why)
{
    term::restore_settings();  // a stack object's destructor never runs on exit()
    fputs(why, stderr);
    exit(255);
}

}  // namespace

void term::out_of_memory()
{
    fail("molvex: out of memory\n");
}

namespace std {

[[noreturn]] void __throw_bad_alloc()
{
    term::out_of_memory();
}
[[noreturn]] void __throw_bad_array_new_length()
{
    term::out_of_memory();
}
[[noreturn]] void __throw_length_error(const char *)
{
    term::out_of_memory();
}
[[noreturn]] void __throw_logic_error(const char *)
{
    fail("molvex: a string from a null pointer\n");
}
[[noreturn]] void __throw_out_of_range_fmt(const char *, ...)
{
    fail("molvex: an index out of range\n");
}

}  // namespace std
