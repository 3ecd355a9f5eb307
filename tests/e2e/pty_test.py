#!/usr/bin/env python3
"""The native molvex among other terminal programs, on a pty this test drives: keys typed
ahead, position queries answered late or never, signals, timeout, Ctrl+C and Ctrl+\\.

Usage: pty_test.py PATH_TO_MOLVEX [CASE ...]
"""
import os
import signal
import sys
import time

from cases import run_cases
from pty_session import PtySession, quoted

REPORT = b"\x1b[3;7R"


def started(session, molvex, *words):
    """Waits until molvex runs with these words, and a moment more for it to go raw."""
    pid = session.pgrep(" ".join((molvex,) + words))
    time.sleep(0.2)
    return pid


def a_burst_of_keys_serves_a_loop_of_prompts(molvex):
    s = PtySession("for i in 1 2 3 4 5; do %s 0 0 abcde; printf '<%%s>' $?; done" % quoted(molvex))
    try:
        started(s, molvex, "0", "0", "abcde")
        s.type("ecabd")
        code, restored = s.finish()
        assert restored
        assert b"<5><3><1><2><4>" in s.text(), s.output
    finally:
        s.close()


def keys_after_the_one_taken_stay_for_the_next_reader(molvex):
    s = PtySession(quoted(molvex, "0", "0", "y") + '; c=$?; read -r -t 2 rest; echo "rest=[$rest]"; (exit $c)')
    try:
        started(s, molvex, "0", "0", "y")
        s.type("yhello\n")
        code, restored = s.finish()
        assert (code, restored) == (1, True), (code, restored)
        assert b"rest=[hello]" in s.output, s.output
    finally:
        s.close()


def the_prompt_sends_no_position_query(molvex):
    """A late answer once came back as F3, which counts as '='."""
    s = PtySession(quoted(molvex, "10", "20", "=yn"))
    try:
        started(s, molvex, "10", "20", "=yn")
        s.pump(0.5)
        assert s.queries_seen == 0, s.output
        s.type(REPORT)  # an answer nobody asked for: Ctrl+F3, no listed key
        s.pump(0.5)
        s.type("n")
        code, restored = s.finish()
        assert (code, restored) == (3, True), (code, restored)
    finally:
        s.close()


def a_late_answer_is_no_key_and_never_reaches_the_shell(molvex):
    s = PtySession(quoted(molvex, "1", "2") + '; c=$?; read -r -t 1 left; echo "left=[$left]"; (exit $c)')
    try:
        pid = started(s, molvex, "1", "2")
        s.pump(0.45)  # past the 300 ms the answer is waited for
        assert s.queries_seen == 1, s.output
        s.type(REPORT)
        s.pump(0.5)
        os.kill(pid, 0)  # still waiting: the late answer was no key
        s.type("k")
        code, restored = s.finish()
        assert (code, restored) == (255, True), (code, restored)
        assert b"left=[]" in s.output, s.output
    finally:
        s.close()


def keys_typed_before_the_answer_count_and_the_answer_is_waited_for(molvex):
    s = PtySession(quoted(molvex, "1", "2") + '; c=$?; read -r -t 1 left; echo "left=[$left]"; (exit $c)')
    try:
        started(s, molvex, "1", "2")
        s.until("\x1b[6n")
        s.type("k")  # the key comes first; the answer follows 150 ms later, after the exit
        time.sleep(0.15)
        s.type(REPORT)
        code, restored = s.finish()
        assert (code, restored) == (255, True), (code, restored)
        assert b"left=[]" in s.output, s.output
    finally:
        s.close()


def timeout_ends_the_prompt_and_the_terminal_is_restored(molvex):
    s = PtySession("timeout 2 " + quoted(molvex, "5", "5", "yn"))
    try:
        began = time.monotonic()
        code, restored = s.finish(seconds=6)
        assert (code, restored) == (124, True), (code, restored)
        assert time.monotonic() - began < 4.5
    finally:
        s.close()


def every_ending_signal_restores_the_terminal(molvex):
    for sig in (signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPIPE,
                signal.SIGTERM, signal.SIGHUP, signal.SIGRTMIN):
        s = PtySession(quoted(molvex, "5", "5", "yn"))
        try:
            os.kill(started(s, molvex, "5", "5", "yn"), sig)
            code, restored = s.finish()
            assert code == 128 + sig, (sig, code)
            assert restored, "stty -g differs after signal %d" % sig
        finally:
            s.close()


def a_signal_ignored_at_start_stays_ignored(molvex):
    s = PtySession(quoted(molvex, "5", "5", "yn"), prelude="trap '' USR1")
    try:
        os.kill(started(s, molvex, "5", "5", "yn"), signal.SIGUSR1)
        s.pump(0.5)
        assert b"SCRIPT-DONE" not in s.output
        s.type("y")
        code, restored = s.finish()
        assert (code, restored) == (1, True), (code, restored)
    finally:
        s.close()


def ctrl_c_interrupts_the_calling_script(molvex):
    # The script under test is the inner bash; the outer one traps SIGINT to report.
    inner = quoted("bash", "-c", quoted(molvex, "1", "1", "yn") + "; echo after-molvex")
    s = PtySession(inner, prelude="trap 'echo outer-interrupted' INT")
    try:
        started(s, molvex, "1", "1", "yn")
        s.type("\x03")
        code, restored = s.finish()
        assert (code, restored) == (128 + signal.SIGINT, True), (code, restored)
        assert b"after-molvex" not in s.output, s.output
    finally:
        s.close()


def ctrl_backslash_quits(molvex):
    s = PtySession(quoted(molvex, "1", "1", "yn"), prelude="ulimit -c 0")
    try:
        started(s, molvex, "1", "1", "yn")
        s.type("\x1c")
        code, restored = s.finish()
        assert (code, restored) == (128 + signal.SIGQUIT, True), (code, restored)
    finally:
        s.close()


def listed_control_characters_are_keys(molvex):
    for key, code_wanted in ((b"\x03", 1), (b"\x1a", 2), (b"\x1c", 3)):
        s = PtySession(quoted(molvex, "1", "1", "\x03\x1a\x1c"))
        try:
            started(s, molvex, "1", "1", "\x03\x1a\x1c")
            s.type(key)
            code, restored = s.finish()
            assert (code, restored) == (code_wanted, True), (key, code, restored)
        finally:
            s.close()


def any_key_ends_an_any_key_wait(molvex):
    for words, key, wanted in ((("1", "1", ""), "€", 0), (("1", "2"), "д", 255)):
        s = PtySession(quoted(molvex, *words))
        try:
            started(s, molvex, *words)
            s.type(key)
            code, restored = s.finish()
            assert (code, restored) == (wanted, True), (words, code, restored)
        finally:
            s.close()


CASES = [a_burst_of_keys_serves_a_loop_of_prompts, keys_after_the_one_taken_stay_for_the_next_reader,
         the_prompt_sends_no_position_query, a_late_answer_is_no_key_and_never_reaches_the_shell,
         keys_typed_before_the_answer_count_and_the_answer_is_waited_for,
         timeout_ends_the_prompt_and_the_terminal_is_restored, every_ending_signal_restores_the_terminal,
         a_signal_ignored_at_start_stays_ignored, ctrl_c_interrupts_the_calling_script, ctrl_backslash_quits,
         listed_control_characters_are_keys, any_key_ends_an_any_key_wait]


def main():
    args = sys.argv[1:]
    if args and args[0] != "--list":
        args[0] = os.path.abspath(args[0])
    return run_cases("pty", CASES, args)


if __name__ == "__main__":
    sys.exit(main())
