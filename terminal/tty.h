// The controlling terminal: raw input without echo, output, size, and its settings put
// back on every way out (terminal/signals.h).
#ifndef MOLVEX_TERMINAL_TTY_H
#define MOLVEX_TERMINAL_TTY_H

#include <stddef.h>
#include <stdint.h>
#include <termios.h>

#include <string>

#include "host/listed_keys.h"

namespace term {

class Tty {
public:
    ~Tty() { restore(); }

    // Takes the controlling terminal (standard input where that is it, else /dev/tty opened),
    // so that redirected standard streams do not matter, and reads its settings: those put
    // back on every way out, and those the prompt asks about.
    bool open(std::string *error);

    // No echo, no line editing, no signals from keys (Ctrl+C arrives as a byte); no flow
    // control when `listed`, the prompt's keys, holds its characters. The signals are taken
    // in charge first. Only after open().
    bool enter_raw(const host::ListedKeys &listed, std::string *error);
    void restore();

    void write(const std::string &bytes);
    // Reads one byte, waiting up to timeout_ms for it: no more than one key needs, so that
    // keys typed ahead stay in the terminal for whatever reads next.
    enum class Input {
        Byte,
        None,    // the time is up, or a signal came: the caller looks at the clock
        HungUp,  // the terminal has gone and never sends a byte again
    };
    Input read_byte(uint8_t *byte, int timeout_ms);
    // Whether bytes wait to be read (keys typed ahead), without taking any.
    bool input_waiting() const;

    bool size(unsigned *rows, unsigned *columns) const;

    // The terminal's own characters for the keys that interrupt (Ctrl+C), suspend (Ctrl+Z)
    // and quit (Ctrl+\) in cooked mode; -1 for one it has turned off.
    int interrupt_char() const { return special(VINTR); }
    int suspend_char() const { return special(VSUSP); }
    int quit_char() const { return special(VQUIT); }

    // The terminal turns the CR that Enter sends into NL (ICRNL), and so NL is Enter.
    bool cr_becomes_newline() const { return (saved_.c_iflag & ICRNL) && !(saved_.c_iflag & IGNCR); }

    // Sends the signal to the terminal's foreground process group, as the terminal does
    // for those keys: the calling script is interrupted too.
    void signal_foreground(int signal_number) const;

private:
    int special(int which) const;

    int fd_ = -1;
    bool raw_ = false;
    struct termios saved_ = {};
};

}  // namespace term

#endif
