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
from dataclasses import dataclass

from cases import run_cases
from key_table import TALL_WINDOWS, USAGE, cases_for, check_usage_from_the_last_row
from tmux_terminal import Named, Terminal, run_character_case, run_key_case

# tmux types Home and End as ESC [1~ and ESC [4~, which wine's console makes no key of.
HEX_KEYS = {"Home": "1b 5b 48", "End": "1b 5b 46"}
START_SECONDS = 25  # wine starts its server and console for each run, slower on a loaded machine


def prefix_for(exe):
    """A private wine prefix beside MOLVEX.EXE in the build tree, made once, with no wine
    server running in it. Debian's wine has its server end as soon as its last program has,
    and a program started in that moment (by the next case, on a loaded machine) was
    refused ("wine client error:104"): each start waits until the server before it is gone."""
    prefix = os.path.join(os.path.dirname(os.path.abspath(exe)), "wineprefix")
    quiet = dict(env=wine_env(prefix), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                 stderr=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        subprocess.run(["wineboot", "-i"], check=True, timeout=120, **quiet)
    subprocess.run(["wineserver", "-w"], check=True, timeout=60, **quiet)
    return prefix


# Headless: no X display (DISPLAY unset), and no Wayland driver either, which wine since its
# version 9 loads when the first program starts a wineserver, and which, finding no
# XDG_RUNTIME_DIR, writes an error line on the console the test reads.
NO_WAYLAND = "winewayland.drv=d"


def wine_env(prefix):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES=NO_WAYLAND)
    return env


def wine_command(exe, arguments, locale=None):
    """The shell command that runs `arguments` under wine, with wine's exit code, and ends
    once wine has wholly ended. Wine's console makes the terminal raw for the program and
    puts its settings back only as it ends itself, after the program: on a loaded machine
    the shell, going on at once, once found them changed. `locale`: wine's own (LC_ALL for wine
    alone). It sets the Windows locale and with it the OEM code page: the console's first
    one, and the one wine's cmd reads a batch file in."""
    prefix = prefix_for(exe)
    setting = " LC_ALL=" + locale if locale else ""
    env = "env -u DISPLAY%s WINEPREFIX=%s WINEDEBUG=-all WINEDLLOVERRIDES=%s" % (setting, shlex.quote(prefix),
                                                                               NO_WAYLAND)
    return "%s wine %s; c=$?; %s wineserver -w; (exit $c)" % (env, arguments, env)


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


def folder_with(exe):
    """A folder of its own holding a copy of MOLVEX.EXE, for cmd to find by its name."""
    folder = tempfile.mkdtemp(prefix="molvex-wine-")
    shutil.copy(exe, folder)
    return folder


@dataclass
class CodePageCase:
    """`MOLVEX 5 5 options` after `chcp code_page`, keys typed that must leave it waiting,
    then the key that ends it with `code`."""
    name: str
    code_page: int
    options: str
    ignored: list
    key: str
    code: int


# The same command line and the same typed characters give the same answers under every
# console code page; only an extended key depends on it, through its code, as on DOS.
CODE_PAGE_CASES = [CodePageCase("a_umlaut_under_code_page_%d" % cp, cp, "jnä", [], "ä", 3)
                   for cp in (65001, 866, 850, 437)] + [
    # ø is 9Bh, Alt+Left's code, in code page 850; code page 437 lacks it.
    CodePageCase("alt_left_is_o_slash_under_code_page_850", 850, "jø", [], Named("M-Left"), 2),
    CodePageCase("alt_left_is_no_o_slash_under_code_page_437", 437, "jø", [Named("M-Left")], "ø", 2),
    # Characters beyond the 16 bits of UTF-16: surrogate pairs in the command line, and two
    # key records for one key. 👌 shares its first surrogate with both.
    CodePageCase("emoji_under_code_page_65001", 65001, "👍👎", ["👌"], "👎", 2),
    # A character is what the user sees as one: its key records are taken together.
    CodePageCase("a_flag_under_code_page_65001", 65001, "🇩🇪🇫🇷🇪🇸", [], "🇪🇸", 3),
    CodePageCase("a_skin_tone_under_code_page_65001", 65001, "👍🏽👎🏽", [], "👎🏽", 2),
    CodePageCase("a_skin_tone_on_a_plain_emoji_under_code_page_65001", 65001, "👍👎", [], "👎🏽", 2),
    CodePageCase("a_keycap_under_code_page_65001", 65001, "1️⃣2️⃣", ["2"], "2️⃣", 2),
    CodePageCase("a_family_under_code_page_65001", 65001, "👨‍👩‍👧x", [], "x", 2),
    CodePageCase("a_decomposed_e_acute_under_code_page_850", 850, "ea" + "e\u0301", [], "é", 3),
    # A character the console's code page lacks is still a key: it ends a wait for any key.
    # (The list is '': wine's cmd hands a program "" as \"", where cmd.exe leaves it alone.)
    CodePageCase("a_character_beyond_code_page_437_ends_an_empty_list", 437, "''", [], "д", 0),
]


def code_page_case(case):
    def run_case(exe):
        line = "chcp %d >NUL & chcp & MOLVEX 5 5 %s" % (case.code_page, case.options)
        command = "cd %s && %s" % (shlex.quote(folder_with(exe)), wine_command(exe, "cmd /c " + shlex.quote(line)))
        run_character_case(command, case.ignored, case.key, case.code, start_seconds=START_SECONDS,
                           shown=": %d" % case.code_page)
    run_case.__name__ = case.name
    return run_case


def a_batch_file_byte_of_code_page_850_is_alt_left(exe):
    """Byte 9Bh of a DOS batch file is ø under code page 850, and Alt+Left's code, as on DOS.
    Wine's cmd reads a batch file in the code page of wine's locale, whatever chcp says
    (where Windows' cmd reads it in the console's); a locale whose code page is 850 makes
    them one."""
    folder = folder_with(exe)
    with open(os.path.join(folder, "OSLASH.BAT"), "wb") as batch:
        batch.write(b"@ECHO OFF\r\nCHCP 850 >NUL\r\nMOLVEX 5 5 j\x9bn\r\n")
    command = "cd %s && %s" % (shlex.quote(folder), wine_command(exe, "cmd /c OSLASH.BAT", locale="de_DE.UTF-8"))
    run_character_case(command, [], Named("M-Left"), 2, start_seconds=START_SECONDS)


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
            assert term.takes_keys_raw(), (rows, "the usage text shown, the terminal still echoes keys")
            term.keys("x")
            code, restored = term.wait(seconds=START_SECONDS)
            assert (code, restored) == (255, True), (rows, code, restored)  # MOLVEX's, which ECHO keeps
            check_usage_from_the_last_row(rows, term.screen())
        finally:
            term.close()


def probe_batch(exe, lines):
    """A terminal running, under wine's cmd, a batch file of `lines` in a folder of its own
    beside CONPROBE.EXE (built beside MOLVEX.EXE); and that folder."""
    folder = tempfile.mkdtemp(prefix="molvex-wine-")
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(exe)), "CONPROBE.EXE"), folder)
    with open(os.path.join(folder, "PROBE.BAT"), "w", newline="") as batch:
        batch.write("".join(line + "\r\n" for line in ["@ECHO OFF"] + lines))
    return Terminal("cd %s && %s" % (shlex.quote(folder), wine_command(exe, "cmd /c PROBE.BAT"))), folder


def the_console_is_put_back_after_a_runtime_failure(exe):
    """A failure of the C++ runtime ends the program through exit(): the console's input
    mode is back all the same (CONPROBE.EXE, built beside MOLVEX.EXE with its start-up,
    takes the console over and fails so). That start-up makes the static objects before
    main and unmakes them at exit."""
    term, _ = probe_batch(exe, ["CONPROBE mode", "CONPROBE fail", "CONPROBE mode", "ECHO probed"])
    try:
        assert term.screen_shows("probed", seconds=START_SECONDS), term.screen()
        modes = [line for line in term.screen() if line.startswith("input mode")]
        assert len(modes) == 2 and modes[0] == modes[1], term.screen()[:6]
        assert modes[0].endswith(", static object made"), modes
        assert term.screen().count("static object unmade") == 3, term.screen()[:8]
        assert "out of memory" in "\n".join(term.screen()), term.screen()[:6]
    finally:
        term.close()


def a_key_typed_as_the_console_is_taken_is_neither_echoed_nor_held(exe):
    """Once MOLVEX.EXE has set the console's mode, before it writes the usage text or parks
    the cursor, a key typed is taken as it comes: wine's console makes its terminal raw only
    when the input is looked at, and a key typed before that was echoed at the cursor and held
    back as part of a line. CONPROBE.EXE takes the console over as MOLVEX.EXE does, says so,
    and looks at no input until the test has typed and left a file GO."""
    term, folder = probe_batch(exe, ["CONPROBE hold", "ECHO probed"])
    try:
        assert term.screen_shows("console taken", seconds=START_SECONDS), term.screen()[:4]
        assert term.takes_keys_raw(), "the console taken, its terminal still echoes keys"
        term.keys("x")
        open(os.path.join(folder, "GO"), "w").close()
        code, restored = term.wait(seconds=START_SECONDS)
        assert (code, restored) == (0, True), (code, restored)
        assert term.screen()[:4] == ["console taken", "key x", "static object unmade", "probed"], term.screen()[:5]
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


CASES = [table_case(case) for case in cases_for("wine")] + [code_page_case(case) for case in CODE_PAGE_CASES] + [
         a_batch_file_byte_of_code_page_850_is_alt_left, a_command_line_the_tail_cannot_hold_is_refused,
                                                           no_console_is_one_clear_line,
                                                           the_usage_text_scrolls_a_tall_console,
                                                           a_key_typed_as_the_console_is_taken_is_neither_echoed_nor_held,
                                                           the_console_is_put_back_after_a_runtime_failure]


def main():
    return run_cases("wine", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
