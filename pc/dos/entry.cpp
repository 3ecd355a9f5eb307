// Where the entry stub hands over to compiled code. The real-mode build compiles each
// program as one whole unit, so this is the one function it must keep visible by name.
#include "command/process.h"

extern "C" [[noreturn, gnu::externally_visible]] void dos_entry()
{
    program_start();
}
