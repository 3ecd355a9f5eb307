// The controlling terminal: raw input without echo, output, size, and settings put back
// on every way out.
#ifndef MOLVEX_PC_TERMINAL_TTY_H
#define MOLVEX_PC_TERMINAL_TTY_H

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace term {

class Tty {
public:
    ~Tty() { restore(); }

    // Opens /dev/tty, so that redirected standard streams do not matter.
    bool open(std::string *error);

    // No echo, no line editing, no signals from keys (Ctrl+C is a key like any other),
    // no flow control. SIGTERM, SIGHUP, SIGINT and SIGQUIT put the settings back first.
    bool enter_raw(std::string *error);
    void restore();

    void write(const std::string &bytes);
    // Reads what has arrived, waiting up to timeout_ms for the first byte. 0 on timeout.
    size_t read(uint8_t *buffer, size_t size, int timeout_ms);

    bool size(unsigned *rows, unsigned *columns) const;

private:
    int fd_ = -1;
    bool raw_ = false;
};

}  // namespace term

#endif
