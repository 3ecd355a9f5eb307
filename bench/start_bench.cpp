// Start-to-exit times of molvex beside /bin/true and `bash -c 'read -rsn1'`, each started
// the way a script starts it: by a shell-like runner whose controlling terminal is a
// pseudo-terminal that this program answers like a terminal (position queries included),
// with the key typed ahead. More than one molvex (the dynamic and the static build, say) are
// timed in the same turns, and each later one is also given as a ratio to the first. Then
// the CPU time and peak memory of the first molvex through its 20-second usage wait.
//
// Usage: start_bench PATH_TO_MOLVEX [PATH_TO_MOLVEX ...] [RUNS]
#include <elf.h>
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
#include <numeric>
#include <random>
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
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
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

// A program with no interpreter to load it: linked statically.
bool is_static(const char *path)
{
    Elf64_Ehdr header = {};
    FILE *file = fopen(path, "rb");
    bool interpreted = false;
    if (file && fread(&header, sizeof header, 1, file) == 1) {
        for (int i = 0; i < header.e_phnum; ++i) {
            Elf64_Phdr segment = {};
            if (fseek(file, (long)(header.e_phoff + (uint64_t)i * header.e_phentsize), SEEK_SET) != 0 ||
                fread(&segment, sizeof segment, 1, file) != 1)
                break;
            interpreted = interpreted || segment.p_type == PT_INTERP;
        }
    }
    if (file)
        fclose(file);
    return file && !interpreted;
}

struct Command {
    std::string name;
    std::vector<const char *> argv;
};

void runner(int master, int report, const std::vector<const char *> &molvexes, int runs)
{
    std::vector<Command> commands;
    for (const char *molvex : molvexes)
        commands.push_back({std::string(molvex) + " 10 20 yn", {molvex, "10", "20", "yn", nullptr}});
    commands.push_back({"/bin/true", {"/bin/true", nullptr}});
    commands.push_back({"bash -c 'read -rsn1'", {"/bin/bash", "-c", "read -rsn1", nullptr}});
    size_t programs = molvexes.size(), true_at = programs, read_at = programs + 1;
    std::vector<std::vector<double>> times(commands.size()), to_true(programs), to_read(programs), to_first(programs);
    std::vector<long> peak(programs);
    for (int i = 0; i < 10; ++i)  // warm the caches
        for (auto &c : commands)
            run_command(master, c.argv, "n");
    std::vector<size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 shuffler(1);
    for (int i = 0; i < runs; ++i) {
        // In turn, so that a drift of the machine hits them all, in an order shuffled anew
        // each turn: a program run right after bash's read is a little slower.
        std::shuffle(order.begin(), order.end(), shuffler);
        std::vector<Run> r(commands.size());
        for (size_t c : order)
            r[c] = run_command(master, commands[c].argv, "n");
        for (size_t c = 0; c < commands.size(); ++c)
            times[c].push_back(r[c].seconds);
        for (size_t p = 0; p < programs; ++p) {
            to_true[p].push_back(r[p].seconds / r[true_at].seconds);
            to_read[p].push_back(r[p].seconds / r[read_at].seconds);
            to_first[p].push_back(r[p].seconds / r[0].seconds);
            peak[p] = std::max(peak[p], r[p].peak_kib);
        }
    }
    FILE *out = fdopen(report, "w");
    fprintf(out, "start to exit, key typed ahead: medians of %d runs in turn\n", runs);
    for (size_t c = 0; c < commands.size(); ++c)
        fprintf(out, "  %-40s %6.2f ms\n", commands[c].name.c_str(), median(times[c]) * 1000);
    for (size_t p = 0; p < programs; ++p) {
        bool linked_statically = is_static(molvexes[p]);
        fprintf(out, "  %s%s\n", molvexes[p], linked_statically ? " (static)" : "");
        fprintf(out, "    / true   %.2f   (target: at most %s)\n", median(to_true[p]),
                linked_statically ? "1.0" : "1.15");
        fprintf(out, "    / read   %.2f   (target: at most 0.6)\n", median(to_read[p]));
        if (p > 0)
            fprintf(out, "    / %s   %.2f\n", molvexes[0], median(to_first[p]));
        fprintf(out, "    peak memory  %ld KiB\n", peak[p]);
    }
    fflush(out);
    Run wait = run_command(master, {molvexes[0], nullptr}, "");
    fprintf(out,
            "usage wait of %s with no key: %.1f s, CPU %.4f s = %.3f%% of a core (target: at most 0.05%%), "
            "peak memory %ld KiB\n",
            molvexes[0], wait.seconds, wait.cpu_seconds, 100 * wait.cpu_seconds / wait.seconds, wait.peak_kib);
    fclose(out);
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<const char *> molvexes(argv + 1, argv + argc);
    int runs = 300;
    if (!molvexes.empty() && strspn(molvexes.back(), "0123456789") == strlen(molvexes.back())) {
        runs = atoi(molvexes.back());
        molvexes.pop_back();
    }
    if (molvexes.empty() || runs < 1) {
        fprintf(stderr, "usage: start_bench PATH_TO_MOLVEX [PATH_TO_MOLVEX ...] [RUNS]\n");
        return 2;
    }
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
        runner(master, report[1], molvexes, runs);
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
