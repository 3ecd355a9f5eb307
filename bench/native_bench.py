#!/usr/bin/env python3
"""Figures for the native molvex, each run in a pseudo-terminal that answers like one.

- start to exit with the key already typed: molvex beside `bash -c 'read -rsn1'` and
  `dialog --yesno`, as the median of many runs and as ratios;
- CPU seconds spent during the 20-second usage wait, with no key;
- peak memory (maximum resident set) of molvex.

Usage: native_bench.py PATH_TO_MOLVEX [RUNS]
"""
import fcntl
import os
import pty
import select
import shutil
import statistics
import struct
import sys
import termios
import time

POSITION_QUERY = b"\x1b[6n"


class Usage:
    def __init__(self, rusage):
        self.ru_utime, self.ru_stime = rusage.ru_utime, rusage.ru_stime


def high_water_kib(pid):
    """The process's peak resident set so far (the rusage of a forked child would count
    the Python it was forked from)."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def run_in_pty(argv, typed=b"", timeout=60.0, when_drawn=False):
    """Runs argv on a new pty with `typed` already in its input, or typed once the program
    has drawn something (when_drawn). Returns (seconds, rusage)."""
    started = time.monotonic()
    pid, master = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.execvp(argv[0], argv)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    if not when_drawn:
        os.write(master, typed)
    drawn_at = None
    peak_kib = 0
    deadline = started + timeout
    while True:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            break
        peak_kib = high_water_kib(pid) or peak_kib  # the latest: after exec, the program's own
        ready, _, _ = select.select([master], [], [], 0.005)
        if ready:
            try:
                output = os.read(master, 4096)
            except OSError:
                output = b""
            if POSITION_QUERY in output:
                os.write(master, b"\x1b[5;1R")
            if when_drawn and output and drawn_at is None:
                drawn_at = time.monotonic()
        # The key again every 20 ms until the program takes it.
        if drawn_at is not None and time.monotonic() - drawn_at > 0.02:
            os.write(master, typed)
            drawn_at = time.monotonic()
        if time.monotonic() > deadline:
            os.kill(pid, 9)
            raise RuntimeError("%s did not end" % argv)
    seconds = time.monotonic() - started
    os.close(master)
    usage = Usage(usage)
    usage.peak_kib = peak_kib
    return seconds, usage


def median_seconds(argv, typed, runs, when_drawn=False):
    return statistics.median(run_in_pty(argv, typed, when_drawn=when_drawn)[0] for _ in range(runs))


def main():
    molvex = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    prompt = median_seconds([molvex, "10", "20", "yn"], b"n", runs)
    read = median_seconds(["bash", "-c", "read -rsn1"], b"n", runs)
    print("start to exit, key typed ahead (median of %d runs):" % runs)
    print("  molvex 10 20 yn        %7.2f ms" % (prompt * 1000))
    print("  bash -c 'read -rsn1'   %7.2f ms   molvex / read   = %.2f" % (read * 1000, prompt / read))
    if shutil.which("dialog"):
        # dialog throws away keys typed before it has drawn, so its key comes once it has.
        dialog = median_seconds(["dialog", "--yesno", "Continue?", "5", "20"], b"\r", runs, when_drawn=True)
        print("  dialog --yesno         %7.2f ms   molvex / dialog = %.2f  (key typed once drawn)"
              % (dialog * 1000, prompt / dialog))
    else:
        print("  dialog --yesno         not installed (apt-get install dialog)")

    seconds, usage = run_in_pty([molvex], b"", timeout=40)
    cpu = usage.ru_utime + usage.ru_stime
    print("usage wait with no key: %.1f s, CPU %.3f s (%.2f%% of a core)" % (seconds, cpu, 100 * cpu / seconds))
    print("peak memory of molvex during that wait (VmHWM): %d KiB" % usage.peak_kib)


if __name__ == "__main__":
    main()
