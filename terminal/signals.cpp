#include "terminal/signals.h"

#include <errno.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/syscall.h>
#endif

#include <atomic>

#include "terminal/termios_calls.h"

namespace term {

namespace {

// Read by the handlers: set before any handler is installed.
int guarded_fd = -1;
struct termios saved_settings, raw_settings;
volatile sig_atomic_t guarding = 0;
// The park sequence in two buffers: a new one is written where the handlers do not read
// and then made current, so that a handler never sees half a sequence, and no signal
// need be blocked around the copy (two system calls at each park).
struct Park {
    char bytes[32];
    size_t length;
};
Park parks[2];
volatile sig_atomic_t current_park = 0;

// Signals whose default action ends the process, and that can be caught.
const int ENDING_SIGNALS[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// The real-time signals, which all end the process: on Linux from the kernel's first, 32.
// The C library refuses (EINVAL, with no system call) the few of them it keeps for itself,
// which are then handled past it; asking it where its own range starts (SIGRTMIN, SIGRTMAX)
// would cost every start two more of its functions looked up. Not on Android, whose C
// library need not refuse them.
#if defined(__linux__) && !defined(__ANDROID__)
constexpr int FIRST_REAL_TIME_SIGNAL = 32;
constexpr int LAST_REAL_TIME_SIGNAL = NSIG - 1;
#else
#define FIRST_REAL_TIME_SIGNAL SIGRTMIN
#define LAST_REAL_TIME_SIGNAL SIGRTMAX
#endif

void write_all(const char *bytes, size_t length)
{
    while (length) {
        ssize_t n = write(guarded_fd, bytes, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        length -= (size_t)n;
    }
}

void write_park()
{
    const Park &park = parks[current_park];
    std::atomic_signal_fence(std::memory_order_acquire);
    write_all(park.bytes, park.length);
}

// Raw again and the cursor parked, from the foreground only: continued in the background,
// the program stops at its next read of the terminal (SIGTTIN), and comes back here when
// it is brought to the foreground.
void resume_raw()
{
    if (!guarding || foreground_group(guarded_fd) != getpgrp())
        return;
    write_settings(guarded_fd, raw_settings);
    write_park();
}

void unblock(int signal_number)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void on_ending_signal(int signal_number)
{
    int saved_errno = errno;
    guarding = 0;  // first: a stop or continue from now on leaves the terminal as put back
    restore_settings();
    // A signal the C library keeps, it will not reset: raised again once unblocked it would
    // come straight back here, so it ends at once, with the status a shell would report.
    if (signal(signal_number, SIG_DFL) == SIG_ERR)
        _exit(128 + signal_number);
    unblock(signal_number);
    raise(signal_number);  // end as the signal would have ended the process
    errno = saved_errno;
    _exit(128 + signal_number);
}

void on_stop(int signal_number)
{
    int saved_errno = errno;
    restore_settings();
    signal(signal_number, SIG_DFL);
    unblock(signal_number);
    raise(signal_number);  // stopped here until continued
    struct sigaction again = {};
    again.sa_handler = on_stop;
    again.sa_flags = SA_RESTART;
    sigaction(signal_number, &again, nullptr);
    resume_raw();
    errno = saved_errno;
}

void on_continue(int)
{
    int saved_errno = errno;
    resume_raw();
    errno = saved_errno;
}

void on_resize(int)
{
    int saved_errno = errno;
    if (guarding)
        write_park();
    errno = saved_errno;
}

enum class Taken { Handled, Ignored, Refused };

// Installs handler for the signal unless it was ignored at start: one call for both, as
// the program starts, and a second only for a signal that was ignored.
Taken take(int signal_number, void (*handler)(int))
{
    struct sigaction action = {};  // zeroed, its mask is empty
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    struct sigaction before;
    if (sigaction(signal_number, &action, &before) != 0)
        return Taken::Refused;
    if (before.sa_handler != SIG_IGN)
        return Taken::Handled;
    sigaction(signal_number, &before, nullptr);
    return Taken::Ignored;
}

#if defined(__linux__) && !defined(__ANDROID__)
// The kernel's record of an action, in its own layout, which differs by architecture: room
// for the largest, and only ever copied or compared whole.
struct KernelAction {
    alignas(16) unsigned char bytes[64];
};

bool kernel_action(int signal_number, const KernelAction *action, KernelAction *before)
{
    constexpr size_t SET_BYTES = (NSIG - 1 + 7) / 8;  // signals 1 to NSIG-1, a bit each
    return syscall(SYS_rt_sigaction, signal_number, action, before, SET_BYTES) == 0;
}

// The real-time signals the C library keeps for its threads (32 and 33 with glibc): its
// sigaction refuses them, yet the kernel delivers them, and by default they end the process.
// Each gets the very action the kernel holds for a signal that on_ending_signal handles (its
// restorer included), unless it has one already: after exec a record is all zeros only where
// the action is the default. They are taken once every other signal is, so that a real-time
// one can lend its action where all the rest were ignored at start.
class KeptSignals {
public:
    void refused(int signal_number) { refused_[count_++] = signal_number; }

    void take_like(int handled_signal)
    {
        KernelAction ending;
        if (handled_signal == 0 || !kernel_action(handled_signal, nullptr, &ending))
            return;
        const KernelAction none = {};
        for (int i = 0; i < count_; ++i) {
            KernelAction before = {};
            if (kernel_action(refused_[i], &ending, &before) && memcmp(&before, &none, sizeof none) != 0)
                kernel_action(refused_[i], &before, nullptr);
        }
    }

private:
    int refused_[NSIG - FIRST_REAL_TIME_SIGNAL];  // each of the range at most
    int count_ = 0;
};
#else
struct KeptSignals {
    void refused(int) {}
    void take_like(int) {}
};
#endif

}  // namespace

void restore_settings()
{
    if (guarded_fd < 0)
        return;
    // SIGTTOU ignored, POSIX lets a background process set the terminal: ignored rather than
    // blocked, with the one function the program has bound already, since each other one
    // the C library binds costs a start more than its system call.
    struct sigaction ignore = {}, before;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTTOU, &ignore, &before);
    write_settings(guarded_fd, saved_settings);  // keys typed after the prompt stay for whatever reads next
    sigaction(SIGTTOU, &before, nullptr);
}

void guard_terminal(int fd, const struct termios &saved, const struct termios &raw)
{
    guarded_fd = fd;
    saved_settings = saved;
    raw_settings = raw;
    guarding = 1;
    int handled_signal = 0;  // one whose action is now on_ending_signal
    for (int s : ENDING_SIGNALS)
        if (take(s, on_ending_signal) == Taken::Handled)
            handled_signal = s;
    KeptSignals kept;
    for (int s = FIRST_REAL_TIME_SIGNAL; s <= LAST_REAL_TIME_SIGNAL; ++s) {
        Taken taken = take(s, on_ending_signal);
        if (taken == Taken::Handled)
            handled_signal = s;
        else if (taken == Taken::Refused)
            kept.refused(s);
    }
    kept.take_like(handled_signal);
    take(SIGTSTP, on_stop);
    take(SIGCONT, on_continue);
    take(SIGWINCH, on_resize);
}

void release_terminal()
{
    if (!guarding)
        return;
    // Cleared first, so that a continue (or a stop and continue) arriving while the settings
    // go back does not make the terminal raw again after them. The handlers stay: the process
    // is ending, and an ending one that runs now puts the settings back and ends it as the
    // signal would.
    guarding = 0;
    restore_settings();
}

void set_park_sequence(const char *bytes, size_t length)
{
    int next = !current_park;
    Park &park = parks[next];
    park.length = length <= sizeof park.bytes ? length : 0;
    memcpy(park.bytes, bytes, park.length);
    std::atomic_signal_fence(std::memory_order_release);  // written before it is current
    current_park = next;
}

}  // namespace term
