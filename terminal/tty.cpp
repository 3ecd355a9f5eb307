#include "terminal/tty.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/signals.h"
#include "terminal/termios_calls.h"

namespace term {

namespace {

// Standard input when it is the controlling terminal itself, open for reading and writing
// and blocking, as /dev/tty would be opened: it is then the very terminal /dev/tty names, and
// a start spares opening it again (and closing it at exit), which costs more than the two
// calls that tell (bench/start_bench.cpp).
bool standard_input_is_the_terminal()
{
    if (foreground_group(0) == -1)  // no terminal, or not the controlling one
        return false;
    int flags = fcntl(0, F_GETFL);
    return flags != -1 && (flags & (O_ACCMODE | O_NONBLOCK)) == O_RDWR;
}

}  // namespace

bool Tty::open(std::string *error)
{
    fd_ = standard_input_is_the_terminal() ? 0 : ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        *error = std::string("no terminal to read keys from (/dev/tty: ") + strerror(errno) + ")";
        return false;
    }
    if (!read_settings(fd_, &saved_)) {
        *error = std::string("cannot read the terminal's settings: ") + strerror(errno);
        return false;
    }
    return true;
}

bool Tty::enter_raw(const host::ListedKeys &listed, std::string *error)
{
    struct termios raw = saved_;
    raw.c_lflag &= ~(tcflag_t)(ECHO | ICANON | ISIG | IEXTEN);
    // The input processing stays as the terminal has it, CR to NL among it, so that keys
    // typed after the answer reach the next reader as typed. Only flow control goes, and
    // only when the list holds its Ctrl+S or Ctrl+Q, which are then keys.
    auto holds = [&](cc_t c) { return c != _POSIX_VDISABLE && listed.holds(c); };  // a key turned off is none
    if ((raw.c_iflag & IXON) && (holds(raw.c_cc[VSTOP]) || holds(raw.c_cc[VSTART])))
        raw.c_iflag &= ~(tcflag_t)IXON;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    guard_terminal(fd_, saved_, raw);
    raw_ = true;
    // TCSANOW: keys typed ahead count. From a background process group this stops the
    // process until it is brought to the foreground, as for any program that reads keys.
    bool set;
    while (!(set = write_settings(fd_, raw)) && errno == EINTR)
        ;
    if (!set) {
        *error = std::string("cannot set the terminal's settings: ") + strerror(errno);
        restore();
        return false;
    }
    return true;
}

void Tty::restore()
{
    if (!raw_)
        return;
    release_terminal();
    raw_ = false;
}

void Tty::write(const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the terminal has gone: nothing more can be shown
        done += (size_t)n;
    }
}

Tty::Input Tty::read_byte(uint8_t *byte, int timeout_ms)
{
    struct pollfd wait = {fd_, POLLIN, 0};
    if (poll(&wait, 1, timeout_ms) <= 0)
        return Input::None;
    if (!(wait.revents & POLLIN) && (wait.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return Input::HungUp;
    ssize_t n = ::read(fd_, byte, 1);
    if (n == 1)
        return Input::Byte;
    // End of input, or an error other than a signal's: a hung-up terminal reads so.
    return n < 0 && (errno == EINTR || errno == EAGAIN) ? Input::None : Input::HungUp;
}

bool Tty::input_waiting() const
{
    int waiting = 0;
    return ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0;
}

bool Tty::size(unsigned *rows, unsigned *columns) const
{
    struct winsize window = {};
    if (ioctl(fd_, TIOCGWINSZ, &window) != 0 || window.ws_row == 0 || window.ws_col == 0)
        return false;
    *rows = window.ws_row;
    *columns = window.ws_col;
    return true;
}

int Tty::special(int which) const
{
    cc_t c = saved_.c_cc[which];
    if (!(saved_.c_lflag & ISIG) || c == _POSIX_VDISABLE)
        return -1;
    return c;
}

void Tty::signal_foreground(int signal_number) const
{
    pid_t group = foreground_group(fd_);
    if (group <= 0 || kill(-group, signal_number) != 0)
        raise(signal_number);
}

}  // namespace term
