// What the C++ runtime does when it cannot go on: memory for the virtual PC or a string not
// to be had, an index out of range. Nothing in the program catches an exception, so each
// of these ends it; these versions say so in one line and end with 255, as any other
// failure does. The runtime's own would first build an exception, whose classes bring in a
// second string implementation, and its terminate handler a demangler to name the type:
// together two thirds of MOLVEX.EXE.
#include <stdio.h>
#include <stdlib.h>

#include <new>

namespace {

[[noreturn]] void fail(const char *why)
{
    fputs(why, stderr);
    exit(255);
}

[[noreturn]] void out_of_memory()
{
    fail("MOLVEX: out of memory\n");
}

}  // namespace

// The runtime's own operator new throws std::bad_alloc, which brings the exception
// machinery and the unwinder along; this one ends the program as the helpers below do
// (the runtime's new[] and delete[] come to these).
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

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    out_of_memory();
}

}  // namespace __gnu_cxx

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
    fail("MOLVEX: a string from a null pointer\n");
}
[[noreturn]] void __throw_out_of_range_fmt(const char *, ...)
{
    fail("MOLVEX: an index out of range\n");
}

}  // namespace std
