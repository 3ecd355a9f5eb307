"""A job-control shell of the test's own, for a prompt stopped and continued: a session leader
on a pty of its own that runs the prompt in a process group of its own, in the foreground, as
an interactive shell does, but that never puts the terminal's settings back itself (an
interactive shell does, when a job stops, and so hides a prompt that does not). It types at the
pty's other end as a person would.

run(molvex, how) returns the findings, one line each, or raises with what went wrong."""
import fcntl
import os
import signal
import struct
import termios
import time

RAW_OFF = termios.ECHO | termios.ICANON


def wait_for(condition, what, seconds=5):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.01)


class Shell:
    def __init__(self, molvex, master, slave_name):
        self.molvex, self.master = molvex, master
        os.setsid()
        self.tty = os.open(slave_name, os.O_RDWR)  # the session's controlling terminal
        fcntl.ioctl(self.tty, termios.TIOCSCTTY, 0)
        for ignored in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP):  # as an interactive shell
            signal.signal(ignored, signal.SIG_IGN)
        self.before = termios.tcgetattr(self.tty)
        self.job = 0

    def start(self, *words):
        self.job = os.fork()
        if self.job == 0:
            os.setpgid(0, 0)
            for default in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP):
                signal.signal(default, signal.SIG_DFL)
            os.close(self.master)
            for fd in (0, 1, 2):
                os.dup2(self.tty, fd)
            os.execv(self.molvex, [self.molvex] + list(words))
        os.setpgid(self.job, self.job)
        os.tcsetpgrp(self.tty, self.job)

    def settings(self):
        return termios.tcgetattr(self.tty)

    def raw(self):
        return not self.settings()[3] & RAW_OFF

    def stop(self, how):
        """Stops the job, by Ctrl+Z typed or SIGTSTP sent; the shell takes the terminal back."""
        if how == "ctrl-z":
            os.write(self.master, b"\x1a")
        else:
            os.killpg(self.job, signal.SIGTSTP)
        _, status = os.waitpid(self.job, os.WUNTRACED)
        if not os.WIFSTOPPED(status):
            raise AssertionError("the job did not stop: status %r" % status)
        os.tcsetpgrp(self.tty, os.getpgrp())

    def fg(self):
        os.tcsetpgrp(self.tty, self.job)
        os.killpg(self.job, signal.SIGCONT)

    def bg(self):
        os.killpg(self.job, signal.SIGCONT)

    def finish(self):
        _, status = os.waitpid(self.job, 0)
        return os.waitstatus_to_exitcode(status)


def scenario(shell, how):
    findings = []
    shell.start("5", "5", "yn")
    wait_for(shell.raw, "the prompt to take the terminal raw")
    shell.stop(how)
    findings.append("stopped: settings as before: %s" % (shell.settings() == shell.before))
    shell.fg()
    wait_for(shell.raw, "the prompt to take the terminal raw again after fg")
    findings.append("fg: raw again")
    shell.stop(how)
    shell.bg()
    time.sleep(0.3)  # long enough for a continue handler to have set the terminal
    findings.append("bg: settings as before: %s" % (shell.settings() == shell.before))
    findings.append("bg: still running: %s" % (os.waitpid(shell.job, os.WNOHANG | os.WUNTRACED) == (0, 0)))
    shell.fg()
    wait_for(shell.raw, "the prompt to take the terminal raw again after bg and fg")
    os.write(shell.master, b"y")
    findings.append("answer: %d" % shell.finish())
    findings.append("ended: settings as before: %s" % (shell.settings() == shell.before))
    return findings


def run(molvex, how, seconds=20):
    master, slave = os.openpty()
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    slave_name = os.ttyname(slave)
    os.close(slave)
    results_r, results_w = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(results_r)
        try:
            report = "\n".join(scenario(Shell(molvex, master, slave_name), how))
        except BaseException as failure:  # noqa: B036, what went wrong is the report
            report = "FAIL %r" % (failure,)
        os.write(results_w, report.encode())
        os._exit(0)
    os.close(results_w)
    deadline = time.monotonic() + seconds
    try:
        while os.waitpid(pid, os.WNOHANG) == (0, 0):
            if time.monotonic() > deadline:
                raise AssertionError("the shell did not finish in %d s" % seconds)
            try:  # keep the pty's output from filling up
                fcntl.fcntl(master, fcntl.F_SETFL, os.O_NONBLOCK)
                os.read(master, 4096)
            except OSError:
                pass
            time.sleep(0.02)
        report = os.read(results_r, 65536).decode()
    finally:
        try:
            os.killpg(os.getpgid(pid), signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        os.close(results_r)
        os.close(master)
    if report.startswith("FAIL"):
        raise AssertionError(report)
    return report.splitlines()
