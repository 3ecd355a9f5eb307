/* MOLVEX.EXE's start-up, in place of the C runtime's, which would bring a quarter of the
 * program for what it does not use: its arguments (main reads GetCommandLineW), wildcards,
 * TLS callbacks, pseudo-relocations (the link refuses any), signal handlers. What the program
 * does use stays: msvcrt.dll sets up its own heap and stdio as it loads, main runs the static
 * constructors itself (GCC has main call __main on this target), and exit() runs the atexit
 * table, where the console registers its restore, on every way out. */
#include <stdlib.h>

int main(void);

/* The start-up's atexit, as the runtime's: msvcrt's own table, the one its exit() runs. */
int atexit(void (*function)(void))
{
    return _onexit((_onexit_t)function) ? 0 : -1;
}

__attribute__((noreturn)) void molvex_start(void)
{
    exit(main());
}
