#include "terminal/tty.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace term {

namespace {

// What a signal handler needs to put the terminal back: plain data, set before raw mode.
int saved_fd = -1;
struct termios saved_settings;
volatile sig_atomic_t settings_saved = 0;

const int RESTORING_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void restore_saved()
{
    if (settings_saved)  // keys typed after the prompt stay for whatever reads next
        tcsetattr(saved_fd, TCSANOW, &saved_settings);
}

void on_signal(int signal_number)
{
    restore_saved();
    settings_saved = 0;
    ::signal(signal_number, SIG_DFL);
    raise(signal_number);  // end as the signal would have ended the process
}

}  // namespace

bool Tty::open(std::string *error)
{
    fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        *error = std::string("no terminal to read keys from (/dev/tty: ") + strerror(errno) + ")";
        return false;
    }
    return true;
}

bool Tty::enter_raw(std::string *error)
{
    struct termios settings;
    if (tcgetattr(fd_, &settings) != 0) {
        *error = std::string("cannot read the terminal's settings: ") + strerror(errno);
        return false;
    }
    saved_settings = settings;
    saved_fd = fd_;
    settings_saved = 1;
    for (int s : RESTORING_SIGNALS)
        signal(s, on_signal);
    settings.c_lflag &= ~(tcflag_t)(ECHO | ICANON | ISIG | IEXTEN);
    settings.c_iflag &= ~(tcflag_t)(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (tcsetattr(fd_, TCSANOW, &settings) != 0) {  // keys typed ahead count
        *error = std::string("cannot set the terminal's settings: ") + strerror(errno);
        return false;
    }
    raw_ = true;
    return true;
}

void Tty::restore()
{
    if (!raw_)
        return;
    restore_saved();
    settings_saved = 0;
    for (int s : RESTORING_SIGNALS)
        signal(s, SIG_DFL);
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

size_t Tty::read(uint8_t *buffer, size_t size, int timeout_ms)
{
    struct pollfd wait = {fd_, POLLIN, 0};
    int ready = poll(&wait, 1, timeout_ms);
    if (ready <= 0)
        return 0;
    if (wait.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        // A terminal that hung up never sends a key again: end as a hangup would.
        raise(SIGHUP);
        return 0;
    }
    ssize_t n = ::read(fd_, buffer, size);
    return n > 0 ? (size_t)n : 0;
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

}  // namespace term
