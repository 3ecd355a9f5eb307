#include "terminal/terminal_keys.h"

#include <signal.h>

namespace term {

Tty::Input TerminalKeys::take_byte(int timeout_ms)
{
    uint8_t byte;
    Tty::Input came = tty_.read_byte(&byte, timeout_ms);
    if (came == Tty::Input::Byte)
        decoder_.feed(byte);
    return came;
}

TerminalKeys::Read TerminalKeys::read_key(vpc::KeyEvent *key, int timeout_ms)
{
    if (decoder_.empty()) {
        Tty::Input came = take_byte(timeout_ms);
        if (came != Tty::Input::Byte)
            return came == Tty::Input::HungUp ? Read::Gone : Read::Nothing;
    }
    bool found = decoder_.read_one_key(key, [this](int ms) { return take_byte(ms) == Tty::Input::Byte; }, timeout_ms);
    return found ? Read::Key : Read::Nothing;
}

bool TerminalKeys::acted_as_control(uint8_t character)
{
    int signal_number = character == tty_.interrupt_char() ? SIGINT
                        : character == tty_.suspend_char() ? SIGTSTP
                        : character == tty_.quit_char()    ? SIGQUIT
                                                           : 0;
    if (!signal_number)
        return false;
    tty_.signal_foreground(signal_number);
    return true;
}

}  // namespace term
