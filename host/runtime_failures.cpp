// The C++ runtime's failures: memory not to be had, a string longer than any, an index out
// of range. The runtime's own helpers would first build an exception, and linked in, its
// machinery costs both programs dearly: an emergency pool allocated before main, the unwinder,
// the demangler, two more string implementations (two thirds of MOLVEX.EXE; and molvex
// starts markedly quicker without, bench/start_bench.cpp). These end the program instead.
#include "host/runtime_failures.h"

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    host::out_of_memory();
}

}  // namespace __gnu_cxx

namespace std {

[[noreturn]] void __throw_bad_alloc()
{
    host::out_of_memory();
}
[[noreturn]] void __throw_bad_array_new_length()
{
    host::out_of_memory();
}
[[noreturn]] void __throw_length_error(const char *)
{
    host::out_of_memory();
}
[[noreturn]] void __throw_logic_error(const char *)
{
    host::end_in_runtime_failure("a string from a null pointer");
}
[[noreturn]] void __throw_out_of_range_fmt(const char *, ...)
{
    host::end_in_runtime_failure("an index out of range");
}

}  // namespace std
