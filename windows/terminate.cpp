// What an uncaught exception does (there is one: memory for the virtual PC not to be had).
// The C++ runtime's own handler names the exception's type by demangling it, and that
// demangler is a third of the program's size; this one says what the program can say.
#include <stdio.h>
#include <stdlib.h>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    fputs("MOLVEX: out of memory\n", stderr);
    exit(255);
}

}  // namespace __gnu_cxx
