// For the pty test: loaded into the dynamic molvex ahead of the C library (LD_PRELOAD), it
// holds each setting of the terminal back to cooked mode (ICANON on: the restore as the
// prompt ends) for 300 ms after it is made, so that the test can send signals into the
// moment between the settings going back and the program's end.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>

int ioctl(int fd, unsigned long request, ...)
{
    static int (*real_ioctl)(int, unsigned long, ...);
    va_list rest;
    va_start(rest, request);
    void *argument = va_arg(rest, void *);
    va_end(rest);
    if (!real_ioctl)
        real_ioctl = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    int result = real_ioctl(fd, request, argument);
    int saved_errno = errno;
    if (request == TCSETS && (((const struct termios *)argument)->c_lflag & ICANON)) {
        struct timespec left = {0, 300 * 1000 * 1000};
        while (nanosleep(&left, &left) != 0 && errno == EINTR)  // signals handled meanwhile
            ;
    }
    errno = saved_errno;
    return result;
}
