#!/usr/bin/env python3
"""The native molvex in a real terminal: tmux runs it, send-keys types, capture-pane reads.

Usage: terminal_test.py PATH_TO_MOLVEX
"""
import os
import re
import select
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

from cases import run_cases
from key_table import TALL_WINDOWS, USAGE, cases_for, check_usage_from_the_last_row
from tmux_terminal import Named, Terminal, run_character_case, run_key_case

def run(molvex, words, keys=(), literal=False, rows=24, columns=80, check_cursor=None):
    term = Terminal(" ".join([shlex.quote(molvex)] + [shlex.quote(w) for w in words]), rows, columns)
    try:
        if check_cursor:
            assert term.cursor_reaches(check_cursor), "waiting with the cursor at %s" % (term.cursor(),)
        if keys:  # typed once it waits, as a person would: before, the terminal echoes them
            assert term.takes_keys_raw_within(), "molvex never took the terminal raw: %s" % (term.screen()[:4],)
        term.keys(*keys, literal=literal)
        code, restored = term.wait()
        assert restored, "stty -g differs after the run"
        return code, term.screen()
    finally:
        term.close()


def table_case(case, emulator=None):
    """A case of the key table, with molvex run by an emulator (qemu-user) when one is given."""
    def run_case(molvex):
        program = [emulator, molvex] if emulator else [molvex]
        run_key_case(case, "terminal", " ".join(shlex.quote(w) for w in program + case.words()))
    run_case.__name__ = case.name
    return run_case


@dataclass
class CharacterCase:
    """A list of options at row 5, column 5, keys typed that must leave it waiting, then the
    key that ends it with `code`."""
    name: str
    options: str
    ignored: list
    key: str
    code: int


# 121 letters of the Cyrillic block, U+0400 to U+0478, none in code page 437: " 5 5 " and the
# list are the 126 characters a DOS command tail holds.
CYRILLIC_121 = "".join(chr(c) for c in range(0x400, 0x400 + 121))
# Every character of code page 437 from 80h: any byte a character beyond it was given is one
# of these, and must still mean only that character.
CODE_PAGE_437_FROM_80H = bytes(range(0x80, 0x100)).decode("cp437")
# Extended keys whose codes are bytes from 80h (F11 85h, Shift+F12 88h, Ctrl+Up 8Dh, Alt+Home
# 97h, Alt+Left 9Bh): a list of letters beyond code page 437 holds none of their characters.
EXTENDED_FROM_80H = [Named(key) for key in ("F11", "S-F12", "C-Up", "M-Home", "M-Left")]

CHARACTER_CASES = [
    CharacterCase("cyrillic_letters_are_options", "дн", [], "н", 2),
    # α is code page 437's E0h, β is not in it, and ß (E1h) is not in the list.
    CharacterCase("greek_letters_in_and_beyond_code_page_437", "αβγ", ["ß"], "β", 2),
    CharacterCase("cjk_ideographs_are_options", "日本語", [], "語", 3),
    # 👌 shares its first three UTF-8 bytes with both.
    CharacterCase("emoji_of_four_utf8_bytes_are_options", "👍👎", ["👌"], "👎", 2),
    CharacterCase("a_character_not_listed_matches_nothing", "дн", ["ж", CODE_PAGE_437_FROM_80H], "н", 2),
    CharacterCase("a_list_of_121_cyrillic_letters_fits", CYRILLIC_121, EXTENDED_FROM_80H, CYRILLIC_121[-1], 121),
    # A character is what the user sees as one, however many code points make it.
    CharacterCase("a_flag_is_one_option", "🇩🇪🇫🇷🇪🇸", ["x"], "🇪🇸", 3),
    CharacterCase("an_emoji_with_its_skin_tone_is_one_option", "👍🏽👎🏽", [], "👎🏽", 2),
    CharacterCase("a_skin_tone_typed_on_a_plain_emoji", "👍👎", [], "👎🏽", 2),
    CharacterCase("another_skin_tone_is_the_same_emoji", "👍🏽👎🏽", [], "👍🏿", 1),
    CharacterCase("a_variation_selector_typed_on_a_plain_symbol", "✔✖", [], "✖️", 2),
    CharacterCase("a_keycap_is_one_option", "1️⃣2️⃣", ["2"], "2️⃣", 2),
    CharacterCase("a_family_of_joined_emoji_is_one_option", "👨‍👩‍👧x", [], "x", 2),
    CharacterCase("a_letter_and_its_accent_is_the_accented_letter", "ea" + "e\u0301", ["\u00ea"], "\u00e9", 3),
    # An accent typed after a letter that matched nothing joins it, as a dead key would.
    CharacterCase("an_accent_typed_after_its_letter_joins_it", "a" + "e\u0301", ["e"], "\u0301", 2),
    CharacterCase("121_flags_fit", "🇪🇸" * 120 + "🇩🇪", ["x"], "🇩🇪", 121),
    # A conjunct, two consonants and the virama that joins them, is one key of an Indic keyboard.
    CharacterCase("an_indic_conjunct_is_one_option", "क्षत्र", ["ष"], "त्र", 2),
    CharacterCase("a_bengali_conjunct_is_one_option", "কক্ষ", ["ষ"], "ক্ষ", 2),
]


def character_case(case):
    def run_case(molvex):
        run_character_case(" ".join(shlex.quote(w) for w in (molvex, "5", "5", case.options)), case.ignored,
                           case.key, case.code)
    run_case.__name__ = case.name
    return run_case


def code_page_437_in_the_list(molvex):
    code, _ = run(molvex, ["1", "1", "aéb"], ["é"], literal=True)
    assert code == 2, code


def the_usage_text_says_why_first(molvex):
    for words, why in ((["--hlep"], "molvex: 1 word given, 3 expected (molvex --help explains)"),
                       ([], "molvex: 0 words given, 3 expected (molvex --help explains)")):
        term = Terminal(" ".join(shlex.quote(w) for w in [molvex] + words))
        try:
            assert term.screen_shows("Molvex 10 20 123456"), term.screen()
            term.keys("x")
            code, restored = term.wait()
            screen = term.screen()
            assert (code, restored) == (255, True), (code, restored)
            assert screen[0] == why and screen[2] == "     Molvex <row> <col> <list of options>", screen[:6]
        finally:
            term.close()


def closed_standard_streams_keep_messages_off_the_screen(molvex):
    """With standard error closed, /dev/tty once took descriptor 2, and the line meant for
    standard error came on the screen."""
    # The usage text's line, a list with a line feed, a word that is no UTF-8 text.
    failing = (("1", "x"), ("5 5 $'\\nx'", None), ("1 1 $'\\xe9'", None))
    for closed in ("2>&-", "0<&- 1>&- 2>&-"):
        for words, key in failing:
            term = Terminal("%s %s %s" % (shlex.quote(molvex), words, closed))
            try:
                if key:
                    assert term.screen_shows(USAGE), (closed, words, term.screen()[:6])
                    term.keys(key)
                code, restored = term.wait()
                screen = term.screen()
                assert (code, restored) == (255, True), (closed, words, code, restored)
                assert not any("molvex:" in line for line in screen), (closed, words, screen[:6])
            finally:
                term.close()
    term = Terminal(shlex.quote(molvex) + " 5 5 yn 0<&- 1>&- 2>&-")
    try:
        assert term.cursor_reaches((5, 5)), "not waiting at 5, 5: %s" % (term.cursor(),)
        term.keys("n")
        assert term.wait() == (2, True)
    finally:
        term.close()


def usage_text_scrolls_at_the_bottom(molvex):
    term = Terminal("for i in $(seq 30); do echo; done; " + shlex.quote(molvex) + " 1 2")
    try:
        assert term.screen_shows(USAGE), term.screen()[16:24]
        term.keys("x")
        code, restored = term.wait()
        screen = term.screen()
        assert code == 255 and restored, (code, restored)
        # From the last row (23), the text scrolls up: lines on rows 18, 20 and 21.
        assert screen[18] == "     Molvex <row> <col> <list of options>", screen[16:24]
        assert screen[20] == "Example :", screen[16:24]
        assert screen[21] == "           Molvex 10 20 123456", screen[16:24]
    finally:
        term.close()


def the_usage_text_scrolls_a_tall_terminal(molvex):
    for rows, columns in TALL_WINDOWS:
        fill = "for i in $(seq %d); do echo line$i; done; " % rows
        term = Terminal(fill + shlex.quote(molvex) + " 1 2; c=$?; echo shell-next; (exit $c)", rows, columns)
        try:
            assert term.screen_shows(USAGE), (rows, term.screen()[-10:])
            assert term.takes_keys_raw(), (rows, "the usage text shown, the terminal still echoes keys")
            term.keys("x")
            code, restored = term.wait()
            assert (code, restored) == (255, True), (rows, code, restored)
            check_usage_from_the_last_row(rows, term.screen(), lines_said_first=1)
        finally:
            term.close()


def settings_restored_after_sigterm_and_sighup(molvex):
    for sig in (signal.SIGTERM, signal.SIGHUP):
        term = Terminal(shlex.quote(molvex) + " 5 5 yn")
        try:
            assert term.cursor_reaches((5, 5)), "molvex is not waiting"
            pids = subprocess.run(["pgrep", "-f", "^" + molvex + " 5 5 yn$"], capture_output=True,
                                  text=True).stdout.split()
            assert pids, "molvex is not running"
            os.kill(int(pids[0]), sig)
            code, restored = term.wait()
            assert code == 128 + sig, code
            assert restored, "stty -g differs after signal %d" % sig
        finally:
            term.close()


def stopped_and_continued_like_a_full_screen_program(molvex):
    """Ctrl+Z (not listed) or SIGTSTP from outside stops it with the terminal put back; fg
    brings it back raw, with the cursor parked again."""
    for how in ("ctrl-z", "sigtstp"):
        term = Terminal("bash --norc -i", interactive=True)
        try:
            # One job: a script that runs molvex and records its code once it has ended.
            script = "{m} 5 5 yn; echo $? > {d}/code".format(m=shlex.quote(molvex), d=term.dir)
            command = "bash -c " + shlex.quote(script)
            term.keys(command, literal=True, pause=0.1)
            term.keys("Enter")
            assert term.cursor_reaches((5, 5)), "molvex is not waiting"
            if how == "ctrl-z":
                term.keys("C-z")
            else:
                os.killpg(os.getpgid(molvex_pid(molvex, "5 5 yn")), signal.SIGTSTP)
            assert term.screen_shows("Stopped"), (how, term.screen())
            term.keys("fg", literal=True, pause=0.1)
            term.keys("Enter")
            assert term.cursor_reaches((5, 5)), (how, "not parked again after fg: %s" % (term.cursor(),))
            assert term.takes_keys_raw(), (how, "not raw again after fg")
            term.keys("x")  # in cooked mode this would echo
            assert term.cursor() == (5, 5), (how, "echoed after fg", term.screen()[5])
            term.keys("y")
            code = term.read_when_there("code")
            assert code == "1", (how, code)
        finally:
            term.close()


def a_resize_keeps_the_cursor_parked(molvex):
    term = Terminal(shlex.quote(molvex) + " 5 10 yn")
    try:
        assert term.cursor_reaches((5, 10)), "molvex is not waiting"
        term.tmux("resize-window", "-t", "t", "-x", "60", "-y", "20")
        assert term.size_reaches((20, 60)), "the window not resized: %s" % (term.size(),)
        assert term.cursor_reaches((5, 10)), "cursor after the resize: %s" % (term.cursor(),)
        term.keys("y")
        code, restored = term.wait()
        assert (code, restored) == (1, True), (code, restored)
    finally:
        term.close()


def molvex_pid(molvex, words):
    pids = subprocess.run(["pgrep", "-f", "^%s %s$" % (molvex, words)], capture_output=True, text=True).stdout.split()
    assert pids, "molvex is not running"
    return int(pids[0])


README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


def readme_block(heading, fence):
    """The first code block after a heading of the README: fenced, or indented (fence None)."""
    text = open(README).read()
    after = text[text.index(heading):]
    if fence:
        start = after.index("```" + fence + "\n") + len(fence) + 4
        return after[start:after.index("```", start)]
    return next(line.strip() for line in after.split("\n") if line.startswith("    "))


def the_readme_first_command_as_a_new_user_runs_it(molvex):
    command = readme_block("## Build and run", None)
    prompt = command[command.index("./build/molvex"):].replace("./build/molvex", shlex.quote(molvex), 1)
    term = Terminal("clear; " + prompt.replace("; echo $?", ""))
    try:
        assert term.cursor_reaches((10, 20)), "not waiting at row 10, column 20: %s" % (term.cursor(),)
        term.keys("n")
        code, restored = term.wait()
        assert (code, restored) == (2, True), (code, restored)
    finally:
        term.close()
    assert prompt.endswith("; echo $?"), prompt


def the_readme_menu_example_as_a_new_user_runs_it(molvex):
    script = readme_block("## In a shell script", "sh").replace("molvex ", shlex.quote(molvex) + " ")
    path = os.path.join(tempfile.mkdtemp(prefix="molvex-readme-"), "menu.sh")
    with open(path, "w") as f:
        f.write(script)
    term = Terminal("bash " + shlex.quote(path))
    try:
        assert term.cursor_reaches((8, 12)), "not parked after 'Answer: ': %s" % (term.cursor(),)
        assert term.screen()[8].rstrip() == "    Answer:", term.screen()[:10]
        term.keys("2")
        code, restored = term.wait()
        assert (code, restored) == (0, True), (code, restored)
        assert term.screen()[10] == "restoring", term.screen()[:12]
    finally:
        term.close()


MANUAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc", "molvex.1.in")


def manual_example(title):
    """The literal block that follows a line of the man page's source, as the shell reads it."""
    text = open(MANUAL).read()
    after = text[text.index(title):]
    start = after.index(".Bd -literal -offset indent\n") + len(".Bd -literal -offset indent\n")
    return after[start:after.index("\n.Ed", start)].replace("\\e", "\\") + "\n"


def the_manual_yes_or_no_example_as_a_user_runs_it(molvex):
    """It parks the cursor right after its question; y answers yes, Escape no."""
    script = manual_example("A yes or no with Escape for no").replace("molvex ", shlex.quote(molvex) + " ")
    path = os.path.join(tempfile.mkdtemp(prefix="molvex-manual-"), "overwrite.sh")
    with open(path, "w") as f:
        f.write(script)
    for key, overwrites in (("y", True), ("Escape", False)):
        term = Terminal("bash -e " + shlex.quote(path))
        try:
            assert term.cursor_reaches((0, 17)), "not parked after the question: %s" % (term.cursor(),)
            assert term.screen()[0] == "Overwrite? (y/n)", term.screen()[:3]
            term.keys(key)
            code, restored = term.wait()
            assert (code, restored) == (0, True), (key, code, restored)
            assert ("overwriting" in term.screen()) == overwrites, (key, term.screen()[:3])
        finally:
            term.close()


def help_and_version_need_no_terminal(molvex):
    for flag in ("--help", "-h"):
        result = subprocess.run(["setsid", molvex, flag], stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=5)
        assert result.returncode == 0, (flag, result.returncode, result.stderr)
        assert result.stdout.startswith("usage: molvex row col options\n"), result.stdout
        assert "molvex(1)" in result.stdout and "timeout --foreground" in result.stdout, result.stdout
    result = subprocess.run(["setsid", molvex, "--version"], stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, timeout=5)
    assert result.returncode == 0 and re.fullmatch(r"molvex [0-9]+\.[0-9]+\n", result.stdout), result.stdout


def a_help_text_that_cannot_be_written_says_why(molvex):
    for flag, what in (("--help", "the help text"), ("-h", "the help text"), ("--version", "the version")):
        for redirection, reason in ((">/dev/full", "No space left on device"), (">&-", "Bad file descriptor")):
            command = "%s %s %s" % (shlex.quote(molvex), flag, redirection)
            result = subprocess.run(["setsid", "bash", "-c", command], stdin=subprocess.DEVNULL, capture_output=True,
                                    text=True, timeout=5)
            assert result.returncode == 255, (command, result.returncode)
            assert result.stderr == "molvex: cannot write %s: %s\n" % (what, reason), (command, result.stderr)


def no_terminal_is_one_clear_line(molvex):
    for words in (["1", "1", "yn"], ["1", "2"]):  # the prompt, and the usage text
        result = subprocess.run(["setsid", molvex] + words, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=5)
        assert result.returncode == 255, result.returncode
        lines = result.stderr.strip().split("\n")
        assert lines == ["molvex: no terminal to read keys from (/dev/tty: No such device or address)"], lines


def words_a_dos_tail_cannot_hold_are_refused(molvex):
    for words, expected in ((["1", "1", "'a\""], "a word that starts with ' cannot also hold \""),
                            (["1", "1", "x" * 300], "holds at most 126"),
                            # " 1 1 " and 122 options: one character more than a DOS tail holds.
                            (["1", "1", "x" * 122], "the command line is 127 characters long; it holds at most 126"),
                            (["1", "1", CYRILLIC_121 + "\u0479"], "the command line is 127 characters long"),
                            (["1", "1", "🇪🇸" * 122], "the command line is 127 characters long"),
                            # 120 options with a blank: 122 characters with the quotes around them.
                            (["1", "1", "y " + "x" * 118], "the command line is 127 characters long")):
        result = subprocess.run(["script", "-qec", " ".join(shlex.quote(w) for w in [molvex] + words), "/dev/null"],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=5)
        assert result.returncode == 255, result.returncode
        lines = result.stdout.strip().split("\n")
        assert len(lines) == 1 and expected in lines[0], result.stdout


def odd_window_sizes(molvex):
    for rows, columns in ((1, 1), (24, 300)):
        code, screen = run(molvex, ["1", "2"], ["x"], rows=rows, columns=columns)
        assert code == 255, (rows, columns, code)
        code, _ = run(molvex, ["0", "0", "q"], ["q"], rows=rows, columns=columns)
        assert code == 1, (rows, columns, code)


def a_terminal_that_never_answers_the_position_query(molvex):
    """On a bare pty nobody answers ESC [ 6 n: molvex starts from the last row, and works."""
    import pty
    import termios
    pid, master = pty.fork()
    if pid == 0:
        os.execv(molvex, [molvex, "1", "2"])
    before = termios.tcgetattr(master)
    output = b""
    deadline = time.monotonic() + 5
    typed = False
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        assert time.monotonic() < deadline, "molvex did not end"
        ready = select.select([master], [], [], 0.05)[0]
        if ready:
            try:
                output += os.read(master, 4096)
            except OSError:
                pass
        if not typed and b"Molvex 10 20 123456" in output:
            os.write(master, b"k")
            typed = True
    try:
        while select.select([master], [], [], 0.05)[0]:
            output += os.read(master, 4096)
    except OSError:
        pass
    assert typed, "no usage text: %r" % output
    # from the last row of the 24 a terminal that tells no size has, scrolling there
    assert b"\x1b[24;1H" + USAGE.encode() in output, output
    assert os.waitstatus_to_exitcode(status) == 255, status
    assert termios.tcgetattr(master) == before, "terminal settings differ"
    os.close(master)


CASES = [table_case(case) for case in cases_for("terminal")] + [character_case(case) for case in CHARACTER_CASES] + [the_readme_first_command_as_a_new_user_runs_it, the_readme_menu_example_as_a_new_user_runs_it,
         the_manual_yes_or_no_example_as_a_user_runs_it, help_and_version_need_no_terminal, a_help_text_that_cannot_be_written_says_why, stopped_and_continued_like_a_full_screen_program, a_resize_keeps_the_cursor_parked,
         code_page_437_in_the_list, the_usage_text_says_why_first, closed_standard_streams_keep_messages_off_the_screen, usage_text_scrolls_at_the_bottom,
         the_usage_text_scrolls_a_tall_terminal, settings_restored_after_sigterm_and_sighup, no_terminal_is_one_clear_line,
         words_a_dos_tail_cannot_hold_are_refused, odd_window_sizes, a_terminal_that_never_answers_the_position_query]


def main():
    return run_cases("terminal", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
