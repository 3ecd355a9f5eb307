// What the C++ runtime does when it cannot go on: memory for a string not to be had, an
// index out of range. Nothing in the program catches an exception, so each of these ends it;
// these versions put the terminal's settings back, say so in one line and end with 255, as
// any other failure does. The runtime's own would first build an exception, and linked in,
// its machinery costs every start: an emergency pool allocated before main, the unwinder
// (with the dynamic loader as a second library to bind), the demangler, two more string
// implementations. Without them, molvex starts and exits markedly quicker
// (bench/start_bench.cpp).
#include <stdio.h>
#include <stdlib.h>

#include <new>

#include "terminal/signals.h"

namespace {

[[noreturn]] void fail(const char *why)
{
    term::restore_settings();  // a stack object's destructor never runs on exit()
    fputs(why, stderr);
    exit(255);
}

[[noreturn]] void out_of_memory()
{
    fail("molvex: out of memory\n");
}

}  // namespace

// The runtime's own operator new throws std::bad_alloc; this one ends the program as the
// helpers below do (the runtime's new[] and delete[] come to these).
void *operator new(size_t size)
{
    void *block = malloc(size ? size : 1);  // new never answers null, even for 0 bytes
    if (!block)
        out_of_memory();
    return block;
}

void operator delete(void *block) noexcept
{
    free(block);
}
void operator delete(void *block, size_t) noexcept
{
    free(block);
}

namespace std {

[[noreturn]] void __throw_bad_alloc()
{
    out_of_memory();
}
[[noreturn]] void __throw_bad_array_new_length()
{
    out_of_memory();
}
[[noreturn]] void __throw_length_error(const char *)
{
    out_of_memory();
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
