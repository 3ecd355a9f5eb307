/* MOLVEX.EXE's start-up, in place of the C runtime's, which would bring a quarter of the
 * program for what it does not use: its arguments (main reads GetCommandLineW), wildcards,
 * TLS callbacks, pseudo-relocations (the link refuses any), signal handlers. What the program
 * does use stays: msvcrt.dll sets up its own heap and stdio as it loads, the static
 * constructors run before main (__main, below), and exit() runs the atexit table, where the
 * console registers its restore, on every way out. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

int main(void);

/* The linker's lists of static constructors and destructors (.ctors, .dtors): a first entry
 * of -1, then the functions, then a null. */
extern void (*__CTOR_LIST__[])(void);
extern void (*__DTOR_LIST__[])(void);

/* How stdio.h reaches stdin, stdout and stderr: the name of the newer C runtimes, which
 * msvcrt.dll lacks. mingw-w64's own, in its import library, comes with unwind tables, the
 * program's only ones: two sections, .pdata and .xdata, of 512 bytes each for 20 bytes. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes" /* stdio.h declares it the DLL's */
FILE *__cdecl __acrt_iob_func(unsigned index)
{
    return &__iob_func()[index];
}
#pragma GCC diagnostic pop

/* The start-up's atexit, as the runtime's: msvcrt's own table, the one its exit() runs. */
int atexit(void (*function)(void))
{
    return _onexit((_onexit_t)function) ? 0 : -1;
}

static void run_destructors(void)
{
    for (void (**destructor)(void) = __DTOR_LIST__ + 1; *destructor; ++destructor)
        (*destructor)();
}

/* What GCC has main call first: the constructors, last listed first as the linker orders
 * them, and the destructors registered to run at exit. Once only, as it is called twice
 * where main stands alone. Kept (used) through the optimization across files, which does not
 * see main's call: that call is made only as main's code is. */
__attribute__((used)) void __main(void)
{
    static int done;
    if (done)
        return;
    done = 1;
    size_t count = 0;
    while (__CTOR_LIST__[count + 1])
        ++count;
    for (; count > 0; --count)
        __CTOR_LIST__[count]();
    atexit(run_destructors);
}

/* __main called here too: main inlined into this function calls it no more. */
__attribute__((noreturn)) void molvex_start(void)
{
    __main();
    exit(main());
}
