"""A program in a real terminal: tmux runs it, send-keys types, capture-pane reads; the
script around it records its exit code and the terminal's settings before and after."""
import os
import shlex
import shutil
import subprocess
import tempfile
import termios
import time

from key_table import USAGE, check_usage


def tmux(socket, *args, check=True):
    return subprocess.run(["tmux", "-L", socket] + list(args), check=check, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL).stdout



def reaches(read, wanted, seconds):
    """Whether read() gives `wanted` within `seconds`, asked every 50 ms."""
    deadline = time.monotonic() + seconds
    while read() != wanted:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True

class Terminal:
    """One tmux window running a shell command; its exit code and terminal settings land in files."""

    def __init__(self, command, rows=24, columns=80, interactive=False):
        """`interactive`: command is a shell of its own, typed at by the test."""
        self.dir = tempfile.mkdtemp(prefix="molvex-tmux-")
        self.socket = "molvex-test-" + os.path.basename(self.dir)  # a tmux server of its own
        self.done = os.path.join(self.dir, "done")
        # A trap, not an ignored signal, so that the program starts with SIGINT as usual
        # and the script goes on to record the code after Ctrl+C.
        script = ("trap true INT; clear; stty -g > {d}/before; {cmd}; echo $? > {d}/code; stty -g > {d}/after; "
                  "touch {done}; sleep 60").format(d=self.dir, cmd=command, done=self.done)
        shell = command if interactive else "bash --norc -c " + shlex.quote(script)
        self.tmux("new-session", "-d", "-s", "t", "-x", str(columns), "-y", str(rows),
                  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='$ ' " + shell)
        time.sleep(0.6)

    def keys(self, *keys, literal=False, pause=0.25):
        for key in keys:
            self.tmux("send-keys", "-t", "t", *(["-l", key] if literal else [key]))
            time.sleep(pause)

    def cursor(self):
        row, col = self.tmux("display", "-p", "-t", "t", "#{cursor_y} #{cursor_x}").split()
        return int(row), int(col)

    def cursor_reaches(self, where, seconds=5):
        """Whether the cursor gets to `where` within `seconds`: the program may start slowly."""
        return reaches(self.cursor, where, seconds)

    def size(self):
        rows, columns = self.tmux("display", "-p", "-t", "t", "#{pane_height} #{pane_width}").split()
        return int(rows), int(columns)

    def size_reaches(self, size, seconds=5):
        """Whether the pane is `size` (rows, columns) within `seconds`."""
        return reaches(self.size, size, seconds)

    def screen_shows(self, text, seconds=5):
        deadline = time.monotonic() + seconds
        while not any(text in line for line in self.screen()):
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def read_when_there(self, name, seconds=5):
        path = os.path.join(self.dir, name)
        deadline = time.monotonic() + seconds
        while not os.path.exists(path) or not open(path).read().strip():
            assert time.monotonic() < deadline, "no %s" % name
            time.sleep(0.05)
        return open(path).read().strip()

    def takes_keys_raw(self):
        """Whether the pane's terminal neither echoes a key nor holds it back for a line: the
        settings of a program that waits for one key, read from the terminal itself."""
        tty = self.tmux("display", "-p", "-t", "t", "#{pane_tty}").strip()
        fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            return not termios.tcgetattr(fd)[3] & (termios.ECHO | termios.ICANON)
        finally:
            os.close(fd)

    def takes_keys_raw_within(self, seconds=5):
        """Whether the pane's terminal is taken raw within `seconds`: the program may start slowly."""
        deadline = time.monotonic() + seconds
        while not self.takes_keys_raw():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def screen(self):
        return self.tmux("capture-pane", "-p", "-t", "t").split("\n")

    def wait(self, seconds=5):
        deadline = time.monotonic() + seconds
        while not os.path.exists(self.done):
            assert time.monotonic() < deadline, "molvex did not end"
            time.sleep(0.05)
        read = lambda name: open(os.path.join(self.dir, name)).read().strip()
        return int(read("code")), read("before") == read("after")

    def settings(self):
        """The terminal's settings (stty -g) before the command and after it, as the script
        read them."""
        read = lambda name: open(os.path.join(self.dir, name)).read().strip()
        return "before %s, after %s" % (read("before"), read("after"))

    def tmux(self, *args, check=True):
        return tmux(self.socket, *args, check=check)

    def close(self):
        self.tmux("kill-server", check=False)
        shutil.rmtree(self.dir, ignore_errors=True)


def run_key_case(case, runner, command, hex_keys=None, start_seconds=5):
    """Runs one case of the key table (key_table.py) in tmux: `command` is the program with
    the case's words, or its batch file run; the keys are typed once it waits."""
    term = Terminal(command)
    try:
        if case.cursor:
            assert term.cursor_reaches(case.cursor, seconds=start_seconds), \
                "not waiting at %s: %s" % (case.cursor, term.cursor())
        elif case.usage:
            assert term.screen_shows(USAGE, seconds=start_seconds), term.screen()
        assert term.takes_keys_raw(), "waiting with the terminal echoing keys"  # a key typed now is no echo
        for key in case.keys:
            term.tmux("send-keys", "-t", "t", *tmux_key(key, hex_keys))
            time.sleep(0.25)
        code, restored = term.wait(seconds=start_seconds + 5)
        screen = term.screen()
        assert code == case.expected(runner), code
        assert restored, "stty -g differs after the run: %s" % term.settings()
        if case.usage:
            check_usage(screen)
        if case.shows:
            assert screen[case.cursor[0]].startswith(case.shows), screen[:case.cursor[0] + 2]
        if case.cursor and not case.batch and runner not in case.codes:  # the parked cursor's cell
            row, col = case.cursor
            assert screen[row][col:col + 1] in ("", " "), "the prompt wrote on its cell: %r" % screen[row]
    finally:
        term.close()


class Named(str):
    """A key that tmux types by its name (F11, M-Left), not as the characters of the name."""


def run_character_case(command, ignored, key, code, start_seconds=5, shown=None):
    """Runs `command`, which must wait at row 5, column 5; types the `ignored` keys, which must
    leave it waiting there, then `key`, which must end it with `code`, the terminal's settings
    as they were and the parked cell left blank. Keys are typed as characters unless Named.
    `shown`: text the first row holds meanwhile."""
    term = Terminal(command)
    try:
        assert term.cursor_reaches((5, 5), seconds=start_seconds), "not waiting at 5, 5: %s" % (term.screen()[:6],)
        assert shown is None or shown in term.screen()[0], term.screen()[:6]
        assert term.takes_keys_raw(), "waiting with the terminal echoing keys"
        for typed in list(ignored) + [key]:
            assert not os.path.exists(term.done) and term.cursor() == (5, 5), "a key not listed ended or moved it"
            term.tmux("send-keys", "-t", "t", *([typed] if isinstance(typed, Named) else ["-l", typed]))
            time.sleep(0.4)
        got, restored = term.wait(seconds=start_seconds + 5)
        assert (got, restored) == (code, True), (got, restored, term.settings())
        assert term.screen()[5][5:6] in ("", " "), "the prompt wrote on its cell: %r" % term.screen()[5]
    finally:
        term.close()


def tmux_key(name, hex_keys=None):
    """send-keys arguments for a key named as tmux names it; `hex_keys` gives bytes to type
    instead for some keys."""
    if hex_keys and name in hex_keys:
        return ["-H"] + hex_keys[name].split()
    return [name]
