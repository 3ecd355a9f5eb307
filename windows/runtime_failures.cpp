// What the C++ runtime does when it cannot go on: memory for the virtual PC or a string not
// to be had, an index out of range. Nothing in the program catches an exception, so each
// of these ends it; these versions say so in one line and end with 255, as any other
// failure does. The runtime's own would first build an exception, whose classes bring in a
// second string implementation, and its terminate handler a demangler to name the type:
// together two thirds of MOLVEX.EXE.
#include <stdio.h>
#include <stdlib.h>

namespace {

[[noreturn]] void fail(const char *why)
{
    fputs(why, stderr);
    exit(255);
}

}  // namespace

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { fail("MOLVEX: out of memory\n"); }

}  // namespace __gnu_cxx

namespace std {

[[noreturn]] void __throw_bad_alloc() { fail("MOLVEX: out of memory\n"); }
[[noreturn]] void __throw_bad_array_new_length() { fail("MOLVEX: out of memory\n"); }
[[noreturn]] void __throw_length_error(const char *) { fail("MOLVEX: out of memory\n"); }
[[noreturn]] void __throw_out_of_range_fmt(const char *, ...) { fail("MOLVEX: an index out of range\n"); }

}  // namespace std
