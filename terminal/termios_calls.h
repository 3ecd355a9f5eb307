// The terminal's settings and foreground group, read and set as the kernel keeps them.
// Every one of these is safe in a signal handler.
#ifndef MOLVEX_TERMINAL_TERMIOS_CALLS_H
#define MOLVEX_TERMINAL_TERMIOS_CALLS_H

#include <sys/types.h>
#include <termios.h>

namespace term {

// On Linux the C library's own speed fields stay zero (the speed is in c_cflag, as the
// kernel keeps it): cfgetispeed and cfgetospeed are not for these settings.
bool read_settings(int fd, struct termios *settings);
// At once (TCSANOW): keys typed ahead stay to be read under the new settings.
bool write_settings(int fd, const struct termios &settings);
// The terminal's foreground process group; -1 where fd is no controlling terminal.
pid_t foreground_group(int fd);

}  // namespace term

#endif
