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

// Bytes of a sequence still on their way get a moment; more of a character is taken only
// where it is already waiting. Then the decoder decides.
TerminalKeys::Read TerminalKeys::decode_one_key(vpc::KeyEvent *key)
{
    using Input = KeyDecoder::Input;
    Input input = Input::Coming;
    for (;;) {
        switch (decoder_.next(key, input)) {
        case KeyDecoder::Result::Key: return Read::Key;
        case KeyDecoder::Result::Nothing: return Read::Nothing;  // an answer to a position query, or no key
        case KeyDecoder::Result::NeedsSequence:
            input = take_byte(SEQUENCE_WAIT_MS) == Tty::Input::Byte ? Input::Coming : Input::Paused;
            break;
        case KeyDecoder::Result::NeedsWaiting:
            input = take_byte(0) == Tty::Input::Byte ? Input::Coming : Input::Idle;
            break;
        }
    }
}

TerminalKeys::Read TerminalKeys::read_key(vpc::KeyEvent *key, int timeout_ms)
{
    if (decoder_.empty()) {
        Tty::Input came = take_byte(timeout_ms);
        if (came != Tty::Input::Byte)
            return came == Tty::Input::HungUp ? Read::Gone : Read::Nothing;
    }
    return decode_one_key(key);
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
