#!/usr/bin/env python3
"""MOLVEX.COM under DOSBox: the real BIOS and MS-DOS of an emulated PC.

Each case boots DOSBox under Xvfb with a batch file that runs MOLVEX, records the
errorlevel with IF ERRORLEVEL, and runs SCRDUMP.COM, which writes the cursor and the
text screen to SCREEN.BIN. Keys are typed into the DOSBox window with xdotool.

Usage: dosbox_test.py BUILD_DIR
"""
import os
import shutil
import sys
import tempfile
import time

from cases import run_cases
from key_table import cases_for, check_usage
from x_display import run_under_xvfb

LEVELS = list(range(1, 13)) + [255]

CONF = """[sdl]
fullscreen=false
output=surface
[dosbox]
machine={machine}
memsize=4
[cpu]
core=normal
cycles=fixed 20000
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c {drive}
c:
call RUN.BAT
exit
"""


class Screen:
    def __init__(self, data):
        self.row, self.col, self.columns, last_row, segment_high = data[:5]
        self.rows = last_row + 1
        self.segment = segment_high << 8
        cells = data[5:]
        self.text = [bytes(cells[(r * self.columns + c) * 2] for c in range(self.columns)).decode("cp437")
                     for r in range(self.rows)]

    def find(self, text):
        return [r for r, line in enumerate(self.text) if line.startswith(text)]


def run_dosbox(build, command, keys, machine="svga_s3", wait=60, files=()):
    """Runs `command` in a batch file, with `files` on the drive too; returns (errorlevel,
    Screen, seconds MOLVEX ran)."""
    drive = tempfile.mkdtemp(prefix="molvex-dosbox-")
    try:
        for path in [os.path.join(build, name) for name in ("MOLVEX.COM", "SCRDUMP.COM")] + list(files):
            shutil.copy(path, drive)
        lines = ["@echo off", "CLS", command, "SET EL=0"]
        lines += ["IF ERRORLEVEL %d SET EL=%d" % (level, level) for level in LEVELS]
        lines += ["SCRDUMP", "ECHO %EL%>RESULT.TXT"]
        with open(os.path.join(drive, "RUN.BAT"), "w", newline="\r\n", encoding="cp437") as batch:
            batch.write("\n".join(lines) + "\n")
        conf = os.path.join(drive, "molvex.conf")
        with open(conf, "w") as f:
            f.write(CONF.format(machine=machine, drive=drive))
        script = "dosbox -conf {conf} >{log} 2>&1 & pid=$!\n".format(conf=conf, log=os.path.join(drive, "dosbox.log"))
        # The window's title names the program DOSBox runs: the keys are typed once it is MOLVEX.
        script += "window=$(xdotool search --sync --name 'Program: +MOLVEX' | head -1)\n"
        script += "xdotool windowfocus --sync $window\n"
        for key in keys:
            script += "xdotool key {key}; sleep 0.3\n".format(key=key)
        script += "wait $pid\n"
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        started = time.monotonic()
        run_under_xvfb(script, wait, env, server_args="-screen 0 800x600x24")
        seconds = time.monotonic() - started
        with open(os.path.join(drive, "RESULT.TXT")) as f:
            level = int(f.read().strip())
        with open(os.path.join(drive, "SCREEN.BIN"), "rb") as f:
            screen = Screen(f.read())
        return level, screen, seconds
    finally:
        shutil.rmtree(drive, ignore_errors=True)


def xdotool_key(name):
    """A key named as tmux names it (S-F1, C-Up, M-1), as xdotool names it."""
    prefixes = {"S-": "shift+", "C-": "ctrl+", "M-": "alt+"}
    named = {"Space": "space"}
    modifiers = ""
    while name[:2] in prefixes and len(name) > 2:
        modifiers += prefixes[name[:2]]
        name = name[2:]
    return modifiers + named.get(name, name)


def table_case(case):
    def run(build):
        if case.batch:
            command, files = "CALL " + case.batch, [os.path.join(build, "dos", case.batch)]
        else:
            command, files = "MOLVEX " + case.line, []
        level, screen, seconds = run_dosbox(build, command, [xdotool_key(k) for k in case.keys], files=files)
        assert level == case.expected("dosbox"), level
        if case.usage:
            check_usage(screen.text, (screen.row, screen.col))
            assert screen.segment == 0xB800, hex(screen.segment)
            assert seconds < 15, "the key should end the usage wait: %.1f s" % seconds
        if case.shows:
            assert screen.find(case.shows) == [case.cursor[0]], screen.text[:case.cursor[0] + 2]
        elif case.cursor:
            assert (screen.row, screen.col) == case.cursor, (screen.row, screen.col)
        if case.cursor and not case.batch:  # the parked cursor's cell
            row, col = case.cursor
            assert screen.text[row][col] == " ", "the prompt wrote on its cell: %r" % screen.text[row]
    run.__name__ = case.name
    return run


def the_example_batch_file_is_the_one_the_readme_shows(build):
    example = os.path.join(build, "dos", "EXAMPLE.BAT")
    readme = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")).read()
    shown = readme[readme.index("```bat\n") + 7:]
    shown = shown[:shown.index("```")]
    assert shown.replace("\n", "\r\n") == open(example, newline="").read(), "the README shows another batch file"


def usage_on_hercules_times_out(build):
    level, screen, seconds = run_dosbox(build, "MOLVEX", [], machine="hercules", wait=90)
    assert level == 255, level
    assert screen.segment == 0xB000, hex(screen.segment)
    check_usage(screen.text, (screen.row, screen.col))
    # The wait counts whole seconds of the time of day, so it lasts 19 to 20 s.
    assert seconds >= 19, "the usage wait ended early: %.1f s" % seconds


CASES = [table_case(case) for case in cases_for("dosbox")] + [the_example_batch_file_is_the_one_the_readme_shows,
                                                             usage_on_hercules_times_out]


def main():
    return run_cases("dosbox", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
