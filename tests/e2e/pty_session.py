"""A shell script run on a pseudo-terminal that the test drives: it types bursts of bytes,
answers (or delays, or ignores) cursor position queries, and reads what the script wrote.

The script records its exit code and `stty -g` before and after the command under test,
in the same shell, so that a terminal left raw shows: no interactive shell repairs it."""
import os
import pty
import re
import select
import shlex
import shutil
import signal
import tempfile
import time

QUERY = b"\x1b[6n"


class PtySession:
    def __init__(self, command, rows=24, columns=80, prelude=""):
        self.dir = tempfile.mkdtemp(prefix="molvex-pty-")
        self.output = b""
        self.queries_seen = 0
        script = ("{prelude}\nstty -g > {d}/before\n{cmd}\necho $? > {d}/code\nstty -g > {d}/after\n"
                  "echo; echo SCRIPT-DONE").format(prelude=prelude, cmd=command, d=self.dir)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            for ignored_by_python in (signal.SIGPIPE, signal.SIGXFSZ):  # as a shell has them
                signal.signal(ignored_by_python, signal.SIG_DFL)
            os.environ.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="xterm")
            os.execvp("bash", ["bash", "--norc", "--noprofile", "-c", script])
        import fcntl
        import struct
        import termios
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.status = None

    def takes_keys_raw(self):
        """Whether the terminal neither echoes a key nor holds it back for a line, as a
        program that waits for one key sets it: the pty's own settings, read at its master."""
        import termios
        return not termios.tcgetattr(self.master)[3] & (termios.ECHO | termios.ICANON)

    def text(self):
        """What the script wrote, the cursor moves left out."""
        return re.sub(rb"\x1b\[[0-9;]*[A-Za-z]", b"", self.output)

    def type(self, data):
        os.write(self.master, data if isinstance(data, bytes) else data.encode())

    def pump(self, seconds, answer=None):
        """Reads output for `seconds`. `answer(query_number)` gives the bytes to send for each
        position query seen, or None to leave it unanswered."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            if not select.select([self.master], [], [], min(left, 0.02))[0]:
                continue
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                return
            if not chunk:
                return
            self.output += chunk
            while self.output.count(QUERY) > self.queries_seen:
                self.queries_seen += 1
                reply = answer(self.queries_seen) if answer else None
                if reply:
                    self.type(reply)

    def until(self, text, seconds=5, answer=None):
        deadline = time.monotonic() + seconds
        while text.encode() not in self.output:
            assert time.monotonic() < deadline, "no %r in %r" % (text, self.output[-300:])
            self.pump(0.05, answer)

    def pgrep(self, pattern, seconds=5):
        """The pid of the first process under this session whose command line is `pattern`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open("/proc/%s/cmdline" % entry, "rb") as f:
                        args = f.read().split(b"\0")[:-1]
                    with open("/proc/%s/stat" % entry) as f:
                        session = int(f.read().rsplit(")", 1)[1].split()[3])
                except OSError:
                    continue
                if session == self.pid and b" ".join(args) == pattern.encode():
                    return int(entry)
            time.sleep(0.02)
        raise AssertionError("no process %r" % pattern)

    def finish(self, seconds=5, answer=None):
        """Waits for the script to end; returns (exit code of the command, settings kept)."""
        self.until("SCRIPT-DONE", seconds, answer)
        read = lambda name: open(os.path.join(self.dir, name)).read().strip()
        return int(read("code")), read("before") == read("after")

    def finish_with(self, code, context=None):
        """Waits for the script; the command must have ended with `code`, the terminal's
        settings as they were."""
        got, restored = self.finish()
        assert (got, restored) == (code, True), (context, got, restored)

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.close()

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass
        os.close(self.master)
        shutil.rmtree(self.dir, ignore_errors=True)


def quoted(*words):
    return " ".join(shlex.quote(w) for w in words)
