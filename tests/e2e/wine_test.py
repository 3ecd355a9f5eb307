#!/usr/bin/env python3
"""MOLVEX.EXE under wine, headless: wine's console is the tmux pane it runs in, so tmux
types real key records into it. The key table's cases, EXAMPLE.BAT through wine's cmd,
and the failures that get one line on standard error.

Usage: wine_test.py PATH_TO_MOLVEX.EXE
"""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

from cases import run_cases
from key_table import TALL_WINDOWS, USAGE, cases_for, check_usage_from_the_last_row
from tmux_terminal import Terminal, run_key_case

# tmux types Home and End as ESC [1~ and ESC [4~, which wine's console makes no key of.
HEX_KEYS = {"Home": "1b 5b 48", "End": "1b 5b 46"}
START_SECONDS = 15  # wine starts its server and console for each run


def prefix_for(exe):
    """A private wine prefix beside MOLVEX.EXE in the build tree, made once."""
    prefix = os.path.join(os.path.dirname(os.path.abspath(exe)), "wineprefix")
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        subprocess.run(["wineboot", "-i"], env=wine_env(prefix), check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return prefix


def wine_env(prefix):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all")
    return env


def wine_command(exe, arguments):
    prefix = prefix_for(exe)
    return "env -u DISPLAY WINEPREFIX=%s WINEDEBUG=-all wine %s" % (shlex.quote(prefix), arguments)


def table_case(case):
    def run_case(exe):
        if case.batch:
            folder = tempfile.mkdtemp(prefix="molvex-wine-")
            shutil.copy(exe, folder)
            shutil.copy(os.path.join(os.path.dirname(os.path.abspath(exe)), "windows", case.batch), folder)
            command = "cd %s && %s" % (shlex.quote(folder), wine_command(exe, "cmd /c " + case.batch))
        else:
            command = wine_command(exe, " ".join(shlex.quote(w) for w in [exe] + case.words()))
        run_key_case(case, "wine", command, hex_keys=HEX_KEYS, start_seconds=START_SECONDS)
    run_case.__name__ = case.name
    return run_case


def the_usage_text_scrolls_a_tall_console(exe):
    """The console's whole window scrolls, and the virtual screen with it."""
    for rows, columns in TALL_WINDOWS:
        folder = tempfile.mkdtemp(prefix="molvex-wine-")
        shutil.copy(exe, folder)
        lines = "".join("ECHO line%d\r\n" % i for i in range(1, rows + 1))
        with open(os.path.join(folder, "TALL.BAT"), "w", newline="") as batch:
            batch.write("@ECHO OFF\r\n" + lines + "MOLVEX 1 2\r\nECHO shell-next\r\n")
        term = Terminal("cd %s && %s" % (shlex.quote(folder), wine_command(exe, "cmd /c TALL.BAT")), rows, columns)
        try:
            assert term.screen_shows(USAGE, seconds=START_SECONDS), (rows, term.screen()[-10:])
            term.keys("x")
            term.wait(seconds=START_SECONDS)
            check_usage_from_the_last_row(rows, term.screen())
        finally:
            term.close()


def the_console_is_put_back_after_a_runtime_failure(exe):
    """A failure of the C++ runtime ends the program through exit(): the console's input
    mode is back all the same (CONPROBE.EXE, built beside MOLVEX.EXE, takes the console
    over and fails so)."""
    folder = tempfile.mkdtemp(prefix="molvex-wine-")
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(exe)), "CONPROBE.EXE"), folder)
    with open(os.path.join(folder, "PROBE.BAT"), "w", newline="") as batch:
        batch.write("@ECHO OFF\r\nCONPROBE mode\r\nCONPROBE fail\r\nCONPROBE mode\r\nECHO probed\r\n")
    term = Terminal("cd %s && %s" % (shlex.quote(folder), wine_command(exe, "cmd /c PROBE.BAT")))
    try:
        assert term.screen_shows("probed", seconds=START_SECONDS), term.screen()
        modes = [line for line in term.screen() if line.startswith("input mode")]
        assert len(modes) == 2 and modes[0] == modes[1], term.screen()[:6]
        assert "out of memory" in "\n".join(term.screen()), term.screen()[:6]
    finally:
        term.close()


def run_with_no_terminal(exe, words):
    return subprocess.run(["setsid", "wine", exe] + words, env=wine_env(prefix_for(exe)), stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60)


def a_command_line_the_tail_cannot_hold_is_refused(exe):
    for words, expected in ((["1", "1", "x" * 130], "MOLVEX: the command line is 135 characters long; it holds at most 126"),):
        result = run_with_no_terminal(exe, words)
        assert result.returncode == 255, (result.returncode, result.stderr)
        assert result.stderr.strip().split("\n") == [expected], result.stderr


def no_console_is_one_clear_line(exe):
    result = run_with_no_terminal(exe, ["1", "1", "yn"])
    assert result.returncode == 255, result.returncode
    assert result.stderr.strip().split("\n") == ["MOLVEX: no console to read keys from"], result.stderr


CASES = [table_case(case) for case in cases_for("wine")] + [a_command_line_the_tail_cannot_hold_is_refused,
                                                           no_console_is_one_clear_line,
                                                           the_usage_text_scrolls_a_tall_console,
                                                           the_console_is_put_back_after_a_runtime_failure]


def main():
    return run_cases("wine", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
