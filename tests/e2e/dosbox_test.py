#!/usr/bin/env python3
"""MOLVEX.COM under DOSBox: the real BIOS and MS-DOS of an emulated PC.

Each case boots DOSBox under Xvfb with a batch file that runs MOLVEX, records the
errorlevel with IF ERRORLEVEL, and runs SCRDUMP.COM, which writes the cursor and the
text screen to SCREEN.BIN. Keys are typed into the DOSBox window with xdotool.

Usage: dosbox_test.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from cases import run_cases

USAGE = "     Molvex <row> <col> <list of options>"
EXAMPLE_TITLE = "Example :"
EXAMPLE = "           Molvex 10 20 123456"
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
        lines = ["@echo off", "CLS", "ECHO starting>START.TXT", command, "SET EL=0"]
        lines += ["IF ERRORLEVEL %d SET EL=%d" % (level, level) for level in LEVELS]
        lines += ["SCRDUMP", "ECHO %EL%>RESULT.TXT"]
        with open(os.path.join(drive, "RUN.BAT"), "w", newline="\r\n", encoding="cp437") as batch:
            batch.write("\n".join(lines) + "\n")
        conf = os.path.join(drive, "molvex.conf")
        with open(conf, "w") as f:
            f.write(CONF.format(machine=machine, drive=drive))
        script = "dosbox -conf {conf} >{log} 2>&1 & pid=$!\n".format(conf=conf, log=os.path.join(drive, "dosbox.log"))
        script += "window=$(xdotool search --sync --name DOSBox | head -1)\n"
        script += "while [ ! -e {start} ]; do sleep 0.1; done; sleep 1\n".format(start=os.path.join(drive, "START.TXT"))
        script += "xdotool windowfocus --sync $window\n"
        for key in keys:
            script += "xdotool key {key}; sleep 0.3\n".format(key=key)
        script += "wait $pid\n"
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        started = time.monotonic()
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 800x600x24", "bash", "-c", script],
                       env=env, timeout=wait, check=False, stdin=subprocess.DEVNULL)
        seconds = time.monotonic() - started
        with open(os.path.join(drive, "RESULT.TXT")) as f:
            level = int(f.read().strip())
        with open(os.path.join(drive, "SCREEN.BIN"), "rb") as f:
            screen = Screen(f.read())
        return level, screen, seconds
    finally:
        shutil.rmtree(drive, ignore_errors=True)


def check_usage(screen):
    rows = screen.find(USAGE)
    assert len(rows) == 1, "usage line found on rows %s" % rows
    r = rows[0] - 1  # the row the cursor stood on
    assert screen.text[r + 3].startswith(EXAMPLE_TITLE), screen.text[r + 3]
    assert screen.text[r + 4].startswith(EXAMPLE), screen.text[r + 4]
    assert (screen.row, screen.col) == (r + 6, 0), (screen.row, screen.col)


def main_path(build):
    level, screen, _ = run_dosbox(build, "MOLVEX 10 20 yn", ["a", "n"])
    assert level == 2, level
    assert (screen.row, screen.col) == (10, 20), (screen.row, screen.col)
    assert screen.text[10].strip() == "", "the prompt wrote on its row: %r" % screen.text[10]


def extended_keys(build):
    level, _, _ = run_dosbox(build, "MOLVEX 3 3 x;H", ["F2", "F1"])
    assert level == 2, "F1 should count as ';': %d" % level
    level, screen, _ = run_dosbox(build, "MOLVEX 0x0a -1 x;H", ["Up"])
    assert level == 3, "Up arrow should count as 'H': %d" % level
    assert (screen.row, screen.col) == (10, 255), (screen.row, screen.col)


def modified_keys(build):
    """The enhanced keyboard BIOS's codes for keys with Shift, Ctrl and Alt, as the native
    molvex decodes them too: Shift+F1 54h 'T', Ctrl+Up 8Dh, Alt+1 78h 'x', Shift+F12 88h,
    Alt+Home 97h. (DOSBox keeps Ctrl+F11 and Ctrl+F12 for itself.)"""
    for key, wanted in (("shift+F1", 1), ("ctrl+Up", 2), ("alt+1", 3), ("shift+F12", 4), ("alt+Home", 5)):
        level, _, _ = run_dosbox(build, "MOLVEX 1 1 T\u00ecx\u00ea\u00f9", [key])
        assert level == wanted, (key, level)


def the_example_batch_file_as_the_readme_shows_it(build):
    example = os.path.join(build, "dos", "EXAMPLE.BAT")
    readme = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")).read()
    shown = readme[readme.index("```bat\n") + 7:]
    shown = shown[:shown.index("```")]
    assert shown.replace("\n", "\r\n") == open(example, newline="").read(), "the README shows another batch file"
    level, screen, _ = run_dosbox(build, "CALL EXAMPLE.BAT", ["x", "2"], files=[example])
    assert level == 2, level
    # DOS goes on writing where MOLVEX parked the cursor, after "Choice: ".
    assert screen.find("Choice: Restoring") == [6], screen.text[:9]


def usage_path(build):
    level, screen, seconds = run_dosbox(build, "MOLVEX 1 2", ["x"])
    assert level == 255, level
    assert screen.segment == 0xB800, hex(screen.segment)
    check_usage(screen)
    assert seconds < 15, "the key should end the usage wait: %.1f s" % seconds


def usage_on_hercules_times_out(build):
    level, screen, seconds = run_dosbox(build, "MOLVEX", [], machine="hercules", wait=90)
    assert level == 255, level
    assert screen.segment == 0xB000, hex(screen.segment)
    check_usage(screen)
    # The wait counts whole seconds of the time of day, so it lasts 19 to 20 s.
    assert seconds >= 19, "the usage wait ended early: %.1f s" % seconds


CASES = [main_path, extended_keys, modified_keys, the_example_batch_file_as_the_readme_shows_it, usage_path,
         usage_on_hercules_times_out]


def main():
    return run_cases("dosbox", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
