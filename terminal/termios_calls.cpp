#include "terminal/termios_calls.h"

#include <stddef.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace term {

// On Linux the C library's struct termios begins with the kernel's own (four flag words,
// the line discipline, then its control characters), and the settings the program sets
// are ones the kernel gave it, changed in those fields alone: its own calls pass them
// straight to the kernel. Debian 12's tcsetattr reads the settings back before and after
// setting them, three system calls where one does; a start sets them twice.
// Elsewhere, or with a layout not known to be that, the C library's calls serve.
#if defined(__linux__) && defined(TCGETS) && defined(TCSETS) && defined(TIOCGPGRP) &&                                  \
    (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__) || defined(__s390x__) ||     \
     defined(__riscv))
static_assert(sizeof(tcflag_t) == 4 && offsetof(struct termios, c_line) == 16 && offsetof(struct termios, c_cc) == 17 &&
                  NCCS >= 19,
              "struct termios begins with the kernel's layout");

bool read_settings(int fd, struct termios *settings)
{
    *settings = {};  // the fields past the kernel's own stay zero
    return ioctl(fd, TCGETS, settings) == 0;
}

bool write_settings(int fd, const struct termios &settings)
{
    return ioctl(fd, TCSETS, &settings) == 0;
}

pid_t foreground_group(int fd)
{
    pid_t group;
    return ioctl(fd, TIOCGPGRP, &group) == 0 ? group : -1;
}
#else
bool read_settings(int fd, struct termios *settings)
{
    return tcgetattr(fd, settings) == 0;
}

bool write_settings(int fd, const struct termios &settings)
{
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

pid_t foreground_group(int fd)
{
    return tcgetpgrp(fd);
}
#endif

}  // namespace term
