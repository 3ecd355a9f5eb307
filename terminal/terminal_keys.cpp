#include "terminal/terminal_keys.h"

#include <signal.h>
#include <sys/time.h>

namespace term {

namespace {

// Until a little past the next whole second of the local clock.
int ms_to_next_second()
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return 1000 - (int)(now.tv_usec / 1000) + 5;
}

}  // namespace

bool TerminalKeys::take_byte(int timeout_ms)
{
    uint8_t byte;
    if (!tty_.read_byte(&byte, timeout_ms))
        return false;
    decoder_.feed(byte);
    return true;
}

// Bytes of a sequence still on their way get a moment, then the decoder decides.
void TerminalKeys::decode_one_key()
{
    while (!(has_key_ = decoder_.next(&key_, false))) {
        if (decoder_.empty())
            return;  // what came was an answer to a position query, or nothing of a key
        if (!take_byte(SEQUENCE_WAIT_MS)) {
            has_key_ = decoder_.next(&key_, true);
            return;
        }
    }
}

// The terminal's interrupt, suspend and quit keys, when the prompt does not list them,
// signal the foreground process group as the terminal would in cooked mode.
bool TerminalKeys::acted_as_signal(const vpc::KeyEvent &key)
{
    if (!key.character || listed_.find((char)key.character) != std::string::npos)
        return false;
    int signal_number = key.character == tty_.interrupt_char() ? SIGINT
                        : key.character == tty_.suspend_char() ? SIGTSTP
                        : key.character == tty_.quit_char()    ? SIGQUIT
                                                               : 0;
    if (!signal_number)
        return false;
    tty_.signal_foreground(signal_number);
    return true;
}

bool TerminalKeys::peek(vpc::KeyEvent *key)
{
    if (!has_key_) {
        bool had_waited = waited_;
        waited_ = false;
        if (decoder_.empty()) {
            if (had_waited || !take_byte(ms_to_next_second())) {
                waited_ = !had_waited;
                return false;
            }
        }
        decode_one_key();
        if (has_key_ && acted_as_signal(key_))
            has_key_ = false;
    }
    if (has_key_)
        *key = key_;
    return has_key_;
}

}  // namespace term
