#!/usr/bin/env python3
"""The native molvex in real X terminals, xterm, rxvt-unicode and st, under Xvfb: xdotool
types the keys as a person would, and the terminal sends its own bytes for them. The script in
the terminal records the exit code and `stty -g` before and after.

Usage: x_terminal_test.py PATH_TO_MOLVEX
"""
import os
import shlex
import sys
import tempfile

from cases import run_cases
from x_display import run_under_xvfb

# Keys (as xdotool names them) and the character of the list each counts as on a PC.
LIST = "\u00ecXGt;SR\u00f4\u00c6OuT"  # Ctrl+Up 8Dh, Shift+F5 58h, Home 47h, Ctrl+Right 74h, F1 3Bh,
# Delete 53h, Insert 52h, Ctrl+Delete 93h, Ctrl+Insert 92h, Shift+End 4Fh, Ctrl+End 75h, Shift+F1 54h
KEYS = [("ctrl_up", "ctrl+Up", 1), ("shift_f5", "shift+F5", 2), ("home", "Home", 3),
        ("ctrl_right", "ctrl+Right", 4), ("f1", "F1", 5)]
# st sends its editing keys as editing commands of their own (Delete as CSI P, which F1 with
# a modifier also ends in); Shift changes no grey key's code. Shift+Insert is st's paste.
ST_KEYS = [("delete", "Delete", 6), ("insert", "Insert", 7), ("ctrl_delete", "ctrl+Delete", 8),
           ("ctrl_insert", "ctrl+Insert", 9), ("shift_delete", "shift+Delete", 6),
           ("shift_home", "shift+Home", 3), ("shift_end", "shift+End", 10), ("ctrl_end", "ctrl+End", 11),
           ("shift_f1", "shift+F1", 12)]
# A key of another script: xdotool gives the keysym a keycode of its own, and the terminal,
# in a UTF-8 locale, sends the letter's UTF-8.
CYRILLIC = "дн"
CYRILLIC_KEYS = [("cyrillic_en", "Cyrillic_en", 2)]
# Characters of several code points, typed a code point a key (each keysym's character, sent
# by the terminal on its own): a flag's halves, an emoji and its skin tone, a letter and then
# its accent, a skin tone that only an exact match tells from another, a keycap, emoji joined
# by ZWJs, and an Indic conjunct (क्ष after क्त, whose first halves are the same). Each is the
# one character the list holds.
CHARACTER_KEYS = [("flag", "U1F1EA U1F1F8", 3, "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EA\U0001F1F8"),
                  ("skin_tone", "U1F44E U1F3FD", 2, "\U0001F44D\U0001F3FD\U0001F44E\U0001F3FD"),
                  ("letter_then_accent", "e U0301", 2, "ae\u0301"),
                  ("exact_skin_tone", "U1F44E U1F3FF", 2, "\U0001F44E\U0001F3FD\U0001F44E\U0001F3FF"),
                  ("keycap", "2 UFE0F U20E3", 2, "1\uFE0F\u20E32\uFE0F\u20E3"),
                  ("joined_emoji", "U1F468 U200D U1F469 U200D U1F467", 2, "x\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                  ("conjunct", "U0915 U094D U0937", 2, "\u0915\u094D\u0924\u0915\u094D\u0937")]
# Each terminal: its command with an 80x24 window, and the keys typed into it.
TERMINALS = [("xterm", "xterm -geometry 80x24", KEYS), ("urxvt", "urxvt -geometry 80x24", KEYS),
             ("st", "st -g 80x24", KEYS + ST_KEYS)]


# Binds each keysym typed that the keymap lacks to a free keycode before any is typed. Else
# xdotool binds one for each key as it types it, and a terminal that reads its key events
# late looks them up in the keymap as it is by then: both halves of a flag read as the last.
# The keymap names a Unicode keysym (U1F1EA) by its own name or as U0001F1EA, never as typed:
# one is found bound by its value, 0x1000000 plus the code point.
BIND_MISSING_KEYSYMS = """bound() {
    case $1 in
        U[0-9A-Fa-f]*) xmodmap -pk | grep -qw -- "$(printf '0x%x' $((0x1000000 + 0x${1#U})))" ;;
        *) xmodmap -pk | grep -qw -- "($1)" ;;
    esac
}
bind_missing_keysyms() {
    for keysym in "$@"; do
        case $keysym in *+*) continue ;; esac
        bound "$keysym" && continue
        xmodmap -e "keycode $(xmodmap -pke | awk '$3 == "=" && NF == 3 { free = $2 } END { print free }') = $keysym"
    done
}
"""


# Whether the terminal neither echoes a key nor holds it back for a line: molvex waits.
RAW = """raw() {
    stty -F "$1" -a | grep -qw -- -icanon && stty -F "$1" -a | grep -qw -- -echo
}
"""


def typed_into(program, key, options):
    folder = tempfile.mkdtemp(prefix="molvex-x-")
    inner = "tty > {d}/tty; stty -g > {d}/before; {m} 1 1 {l}; echo $? > {d}/code; stty -g > {d}/after".format(
        d=folder, m=shlex.quote(MOLVEX), l=shlex.quote(options))
    script = BIND_MISSING_KEYSYMS + RAW + (
        "{t} -e bash -c {i} 2>/dev/null & pid=$!\n"
        "window=$(xdotool search --sync --pid $pid | head -1)\n"
        "bind_missing_keysyms {k}\n"
        "until [ -s {d}/tty ] && raw \"$(cat {d}/tty)\"; do sleep 0.05; done\n"
        "xdotool windowfocus --sync $window; xdotool key {k}\n"
        "wait $pid\n").format(t=program, i=shlex.quote(inner), k=key, d=folder)
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    run_under_xvfb(script, 40, env)
    read = lambda name: open(os.path.join(folder, name)).read().strip()
    return int(read("code")), read("before") == read("after")


def case(terminal, program, name, key, wanted, options=LIST):
    def run(molvex):
        code, restored = typed_into(program, key, options)
        assert (code, restored) == (wanted, True), (program, key, code, restored)
    run.__name__ = "%s_%s" % (terminal, name)
    return run


CASES = [case(t, p, n, k, w) for t, p, keys in TERMINALS for n, k, w in keys] + \
    [case(t, p, n, k, w, CYRILLIC) for t, p, _ in TERMINALS for n, k, w in CYRILLIC_KEYS] + \
    [case(t, p, n, k, w, o) for t, p, _ in TERMINALS for n, k, w, o in CHARACTER_KEYS]
MOLVEX = None


def main():
    global MOLVEX
    args = sys.argv[1:]
    if args and args[0] != "--list":
        MOLVEX = args[0] = os.path.abspath(args[0])
    return run_cases("xterminal", CASES, args)


if __name__ == "__main__":
    sys.exit(main())
