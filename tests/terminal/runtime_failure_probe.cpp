// For the pty test: `runtime_failure_probe memory|length|index` takes the terminal raw as
// molvex does, then meets a failure of the C++ runtime deep inside (memory not to be had, a
// string longer than any, an index out of range), with molvex's own runtime_failures.cpp
// linked in; that ends the program, and the terminal's settings must be back all the same.
#include <stdint.h>
#include <string.h>

#include <new>
#include <string>

#include "host/listed_keys.h"
#include "terminal/tty.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    term::Tty tty;
    std::string error;
    if (!tty.open(&error) || !tty.enter_raw(host::ListedKeys(), &error))
        return 1;
    volatile size_t too_much = PTRDIFF_MAX;  // no optimizer knows the size beforehand
    if (strcmp(argv[1], "memory") == 0)
        return ::operator new(too_much) != nullptr;
    else if (strcmp(argv[1], "length") == 0)
        error.reserve(too_much * 2);
    else if (strcmp(argv[1], "index") == 0)
        return error.at(too_much);
    return 3;
}
