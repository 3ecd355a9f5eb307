// Start-to-exit times of molvex beside /bin/true and `bash -c 'read -rsn1'`, each started
// the way a script starts it: by a shell-like runner whose controlling terminal is a
// pseudo-terminal that this program answers like a terminal (position queries included),
// with the key typed ahead. Then the CPU time and peak memory of molvex through its
// 20-second usage wait.
//
// Usage: start_bench PATH_TO_MOLVEX [RUNS]
#include <poll.h>
#include <pty.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds;
    double cpu_seconds;
    long peak_kib;
};

double now()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double cpu_of(const struct rusage &usage)
{
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// In the runner: types the key, starts argv as a child on the terminal and times it from
// fork to reaping.
Run run_command(int master, const std::vector<const char *> &argv, const char *typed)
{
    tcflush(0, TCIFLUSH);  // a key the previous command left (true reads none) is not this one's
    if (*typed && write(master, typed, strlen(typed)) < 0)
        perror("write");
    double started = now();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], (char *const *)argv.data());
        _exit(127);
    }
    int status;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    return {now() - started, cpu_of(usage), usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void runner(int master, int report, const char *molvex, int runs)
{
    std::vector<std::vector<const char *>> commands = {
        {molvex, "10", "20", "yn", nullptr},
        {"/bin/true", nullptr},
        {"/bin/bash", "-c", "read -rsn1", nullptr},
    };
    const char *names[] = {"molvex 10 20 yn", "/bin/true", "bash -c 'read -rsn1'"};
    std::vector<double> times[3], to_true, to_read;
    long peak = 0;
    for (int i = 0; i < 10; ++i)  // warm the caches
        for (auto &c : commands)
            run_command(master, c, "n");
    for (int i = 0; i < runs; ++i) {
        Run r[3];
        for (int c = 0; c < 3; ++c)  // in turn, so that a drift of the machine hits all three
            r[c] = run_command(master, commands[c], "n");
        for (int c = 0; c < 3; ++c)
            times[c].push_back(r[c].seconds);
        to_true.push_back(r[0].seconds / r[1].seconds);
        to_read.push_back(r[0].seconds / r[2].seconds);
        peak = std::max(peak, r[0].peak_kib);
    }
    FILE *out = fdopen(report, "w");
    fprintf(out, "start to exit, key typed ahead: medians of %d runs in turn\n", runs);
    for (int c = 0; c < 3; ++c)
        fprintf(out, "  %-22s %6.2f ms\n", names[c], median(times[c]) * 1000);
    fprintf(out, "  molvex / true   %.2f   (target: at most 1.5)\n", median(to_true));
    fprintf(out, "  molvex / read   %.2f   (target: at most 0.6)\n", median(to_read));
    fprintf(out, "  peak memory of molvex  %ld KiB\n", peak);
    fflush(out);
    Run wait = run_command(master, {molvex, nullptr}, "");
    fprintf(out, "usage wait with no key: %.1f s, CPU %.4f s = %.3f%% of a core (target: at most 0.05%%), "
                 "peak memory %ld KiB\n",
            wait.seconds, wait.cpu_seconds, 100 * wait.cpu_seconds / wait.seconds, wait.peak_kib);
    fclose(out);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: start_bench PATH_TO_MOLVEX [RUNS]\n");
        return 2;
    }
    int runs = argc > 2 ? atoi(argv[2]) : 300;
    int master, slave, report[2];
    struct winsize size = {24, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0 || pipe(report) != 0) {
        perror("openpty");
        return 1;
    }
    pid_t pid = fork();
    if (pid == 0) {  // the runner: a session on the pty, as a shell running a script is
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        close(slave);
        close(report[0]);
        runner(master, report[1], argv[1], runs);
        _exit(0);
    }
    close(slave);
    close(report[1]);
    // The terminal: take what the programs write, and answer position queries.
    struct pollfd waits[2] = {{master, POLLIN, 0}, {report[0], POLLIN, 0}};
    std::string seen;
    for (;;) {
        poll(waits, 2, -1);
        char bytes[4096];
        if (waits[1].revents) {
            ssize_t n = read(report[0], bytes, sizeof bytes);
            if (n <= 0)
                break;
            fwrite(bytes, 1, (size_t)n, stdout);
            fflush(stdout);
        }
        if (waits[0].revents) {
            ssize_t n = read(master, bytes, sizeof bytes);
            if (n <= 0)
                continue;
            seen.append(bytes, (size_t)n);
            size_t query;
            while ((query = seen.find("\x1b[6n")) != std::string::npos) {
                seen.erase(0, query + 4);
                if (write(master, "\x1b[5;1R", 6) < 0)
                    perror("write");
            }
            if (seen.size() > 8)
                seen.erase(0, seen.size() - 8);
        }
    }
    waitpid(pid, nullptr, 0);
    return 0;
}
