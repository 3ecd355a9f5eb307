// MOLVEX.EXE's memory and its end on a failure of the C++ runtime (host/runtime_failures.cpp):
// the console is put back by exit(), where its restore is registered.
#include <stdlib.h>

#include <new>
#include <string>

#include "host/failure_line.h"
#include "host/runtime_failures.h"

void host::end_in_runtime_failure(const char *why)
{
    host::write_failure_line("MOLVEX", why);
    exit(255);
}

// The runtime's own operator new throws std::bad_alloc, which brings the exception
// machinery and the unwinder along; this one ends the program as the runtime's failures do
// (the runtime's new[] and delete[] come to these).
void *operator new(size_t size)
{
    void *block = malloc(size ? size : 1);  // new never answers null, even for 0 bytes
    if (!block)
        host::out_of_memory();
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

// Since g++ 13 a std::string assigned, inserted into or replaced with characters of its own
// takes an out-of-line path, _M_replace_cold, that the header marks never to be inlined and
// leaves, for char, to the runtime library this program does not link. Instantiated here
// from the header's own definition, that one function and nothing more of the library.
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 13
template void std::string::_M_replace_cold(char *, size_type, const char *, size_type, size_type);
#endif
