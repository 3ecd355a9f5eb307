"""One table of key cases for every program: MOLVEX.COM under DOSBox, the native molvex in
tmux, MOLVEX.EXE under wine. Each runner types the keys its own way and checks the same
answers, so that the three programs are held to one behaviour.

A case's line is the text after the program's name, as a batch file writes it; a shell
gets the same words by shlex. Keys are named as tmux names them (S-F1, C-Up, M-1); each
runner turns them into what it types. Where a platform has a convention of its own (Ctrl+C),
`codes` gives the exit code each runner expects instead of `code`."""
import shlex
from dataclasses import dataclass, field

USAGE = "     Molvex <row> <col> <list of options>"
EXAMPLE_TITLE = "Example :"
EXAMPLE = "           Molvex 10 20 123456"

RUNNERS = ("dosbox", "terminal", "wine")

# The codes of modified keys on the PC (and so in code page 437): Shift+F1 54h 'T',
# Ctrl+Up 8Dh 'ì', Alt+1 78h 'x', Shift+F12 88h 'ê', Alt+Home 97h 'ù'.
MODIFIED = "1 1 T\u00ecx\u00ea\u00f9"


@dataclass
class KeyCase:
    name: str
    line: str
    keys: list
    code: int
    cursor: tuple = None         # where the prompt parks the cursor, checked before typing
    usage: bool = False          # the usage text is on screen, from the row the cursor stood on
    batch: str = None            # run this batch file instead (DOSBox and wine only)
    shows: str = None            # a row of the screen begins so once the program has ended
    codes: dict = field(default_factory=dict)  # a runner's own exit code
    runners: tuple = RUNNERS

    def words(self):
        return shlex.split(self.line)

    def expected(self, runner):
        return self.codes.get(runner, self.code)


KEY_CASES = [
    KeyCase("parks_the_cursor_and_ignores_keys_not_listed", "10 20 yn", ["a", "Y", "n"], 2, cursor=(10, 20)),
    KeyCase("f1_counts_as_a_semicolon", "3 3 x;H", ["F2", "F1"], 2, cursor=(3, 3)),
    KeyCase("up_counts_as_h_and_the_row_may_be_hex", "0x0a 5 x;H", ["Up"], 3, cursor=(10, 5)),
    # The sign goes after the 0x: before it, the number is the 0 and reading stops at the x.
    KeyCase("a_sign_before_the_hex_prefix_reads_0", "-0x2 3 y", ["y"], 1, cursor=(0, 3)),
    KeyCase("home_counts_as_g", "2 2 xG", ["Home"], 2, cursor=(2, 2)),
    KeyCase("shift_f1_counts_as_t", MODIFIED, ["S-F1"], 1, cursor=(1, 1)),
    KeyCase("ctrl_up_counts_as_8dh", MODIFIED, ["C-Up"], 2, cursor=(1, 1)),
    KeyCase("alt_1_counts_as_x", MODIFIED, ["M-1"], 3, cursor=(1, 1)),
    KeyCase("shift_f12_counts_as_88h", MODIFIED, ["S-F12"], 4, cursor=(1, 1)),
    KeyCase("alt_home_counts_as_97h", MODIFIED, ["M-Home"], 5, cursor=(1, 1)),
    # F11, an enhanced keyboard's, counts as its scan code 85h, code page 437's à.
    KeyCase("f11_counts_as_85h", "1 1 x\u00e0", ["F10", "F11"], 2, cursor=(1, 1)),
    KeyCase("a_quoted_list_holds_a_blank", '1 1 "y n"', ["Space"], 2, cursor=(1, 1)),
    KeyCase("the_first_occurrence_counts", "4 0 aba", ["a"], 1, cursor=(4, 0)),
    KeyCase("an_empty_list_ends_on_any_key", '1 1 ""', ["q"], 0, cursor=(1, 1)),
    # Beyond the window (24 rows of 80 columns), at its edge; on DOS the BIOS keeps the
    # position as it is told.
    KeyCase("a_row_beyond_the_window_parks_on_its_last_row", "30 5 y", ["n", "y"], 1, cursor=(23, 5),
            runners=("terminal", "wine")),
    KeyCase("a_column_beyond_the_window_parks_on_its_last_column", "5 100 y", ["y"], 1, cursor=(5, 79),
            runners=("terminal", "wine")),
    KeyCase("usage_text_then_255_after_a_key", "1 2", ["x"], 255, usage=True),
    # Ctrl+C, not listed: a key like any other on DOS, ignored; the terminal's interrupt
    # (128 + SIGINT); the console's Ctrl+C event (STATUS_CONTROL_C_EXIT, C000013Ah, whose
    # low byte wine hands the shell). Either way the settings are as they were.
    KeyCase("ctrl_c_not_listed", "5 5 yn", ["C-c", "y"], 1, cursor=(5, 5), codes={"terminal": 130, "wine": 0x3A}),
    # The batch file goes on writing where MOLVEX parked the cursor, after "Answer: ".
    KeyCase("example_batch_file", "", ["x", "2"], 2, cursor=(6, 8), batch="EXAMPLE.BAT", shows="Answer: Restoring",
            runners=("dosbox", "wine")),
]


def cases_for(runner):
    return [case for case in KEY_CASES if runner in case.runners]


def check_usage(rows, cursor=None):
    """The usage text on screen (a list of row texts), and the cursor below it."""
    found = [r for r, line in enumerate(rows) if line.startswith(USAGE)]
    assert len(found) == 1, "usage line found on rows %s" % found
    r = found[0] - 1  # the row the cursor stood on
    assert rows[r + 3].startswith(EXAMPLE_TITLE), rows[r + 3]
    assert rows[r + 4].startswith(EXAMPLE), rows[r + 4]
    if cursor is not None:
        assert cursor == (r + 6, 0), cursor


# Windows taller than the text memory holds at their width (81 rows at 200 columns, 136 at
# 120), where the usage text once went missing.
TALL_WINDOWS = ((90, 200), (150, 120))


def check_usage_from_the_last_row(rows, screen, lines_said_first=0):
    """The screen of a window `rows` high after lines line1 ... line<rows>, the usage text
    from the last row, then one line, shell-next: the text at the cursor and the window
    scrolled, the shell's lines moved up with it, and shell-next right below the text.
    `lines_said_first`: lines the program writes before the text (natively, why it comes)."""
    check_usage(screen)
    usage_row = next(r for r, line in enumerate(screen) if line.startswith(USAGE))
    assert usage_row == rows - 7, (rows, usage_row, screen[-10:])
    assert screen[rows - 2] == "shell-next", (rows, screen[-10:])
    assert screen[rows - 9 - lines_said_first] == "line%d" % rows, (rows, screen[-10:])
