#!/usr/bin/env python3
"""The native molvex among other terminal programs, on a pty this test drives: keys typed
ahead, position queries answered late or never, signals, timeout, Ctrl+C and Ctrl+\\.

Usage: pty_test.py PATH_TO_MOLVEX [CASE ...]
"""
import os
import signal
import sys
import tempfile
import time

import job_shell
from cases import run_cases
from key_table import USAGE
from pty_session import PtySession, quoted

REPORT = b"\x1b[3;7R"


def then_read(command, name):
    """The command, then a `read -t 1` of what the terminal holds next, shown as name=[...]:
    a line, or what came of one (-n reads a line cut short too, as an answer to a position
    query is, where a line-by-line read would see nothing)."""
    return command + '; c=$?; read -r -t 1 -n 80 {0}; echo "{0}=[${0}]"; (exit $c)'.format(name)


def wait_until(condition, describe, seconds=5):
    """Polls condition() until it holds; past the time, fails with describe()."""
    deadline = time.monotonic() + seconds
    while not condition():
        assert time.monotonic() < deadline, describe()
        time.sleep(0.02)


def started(session, molvex, *words):
    """Waits until molvex runs with these words and has taken the terminal raw: keys typed
    from then on are its own, and it has its signal handlers."""
    pid = session.pgrep(" ".join((molvex,) + words))
    wait_until(session.takes_keys_raw, lambda: "molvex never took the terminal raw: %s" % state_of(pid))
    return pid


def a_burst_of_keys_serves_a_loop_of_prompts(molvex):
    with PtySession("for i in 1 2 3 4 5; do %s 0 0 abcde; printf '<%%s>' $?; done" % quoted(molvex)) as s:
        started(s, molvex, "0", "0", "abcde")
        s.type("ecabd")
        s.finish_with(0)  # the exit code of the loop's last printf
        assert b"<5><3><1><2><4>" in s.text(), s.output


def keys_after_the_one_taken_stay_for_the_next_reader(molvex):
    with PtySession(then_read(quoted(molvex, "0", "0", "y"), "rest")) as s:
        started(s, molvex, "0", "0", "y")
        s.type("yhello\n")
        s.finish_with(1)
        assert b"rest=[hello]" in s.output, s.output


def input_typed_after_the_answer_reaches_the_next_reader_as_typed(molvex):
    """Enter typed ahead is a line end for the next reader, as after `read -rsn1`: the
    terminal's CR to NL stays on while the prompt waits. The read has no time limit, so a
    CR left as it came would keep it waiting. A key of several UTF-8 bytes takes them all
    and no more: the letters typed in the same burst after it are the reader's. An emoji is
    read on, so what is typed with it in the same burst goes with it: here, the line comes
    after a moment, as a person types it."""
    for options, typed, code, wanted in (("12", "1bob\r", 1, "name=[bob]"), ("12", "1\r", 1, "name=[]"),
                                         ("дн", "нпривет\r", 2, "name=[привет]"),
                                         # a flag and a skin tone are taken whole, and no more
                                         ("🇩🇪🇫🇷🇪🇸", "🇪🇸\r", 3, "name=[]"), ("👍👎", ("👎🏽", "bob\r"), 2, "name=[bob]"),
                                         # a mark after an answer nothing reads on is the reader's
                                         ("a", "a\u0301b\r", 1, "name=[\u0301b]"),
                                         # an answer read on takes the one character after it
                                         ("eé", "ebob\r", 1, "name=[ob]"),
                                         # a conjunct, one key of three code points, is taken whole
                                         ("क्षत्र", ("क्ष", "bob\r"), 1, "name=[bob]")):
        command = quoted(molvex, "5", "5", options) + '; c=$?; read -r name; echo "name=[$name]"; (exit $c)'
        with PtySession(command) as s:
            started(s, molvex, "5", "5", options)
            for burst in typed if isinstance(typed, tuple) else (typed,):  # a moment between bursts
                s.type(burst)
                time.sleep(0.3)
            s.finish_with(code, typed)
            assert wanted.encode() in s.output, (typed, s.output.decode(errors="replace"))


def a_one_byte_terminal_sends_whole_characters(molvex):
    """In an ISO-8859-1 locale (xterm +u8) é comes as E9h alone, and the list is read in that
    set too: it answers, and nothing typed after it is taken to finish a UTF-8 sequence.
    KOI8-R the same, with its н at CEh. No character of such a set has more to it, so none
    is read on, not even © or ™."""
    for locale, options, typed, code in (("de_DE.ISO-8859-1", r"x\xe9", b"\xe9bob\r", 2),
                                         ("ru_RU.KOI8-R", r"\xc4\xce", b"\xcebob\r", 2),
                                         # nothing extends a character there: © is not read on
                                         ("de_DE.ISO-8859-1", r"\xa9x", b"\xa9bob\r", 1),
                                         ("en_US.CP1252", r"\x99x", b"\x99bob\r", 1),
                                         # à is still code page 437's 85h: F11 matches it
                                         ("de_DE.ISO-8859-1", r"x\xe0", b"\x1b[23~bob\r", 2)):
        command = "LC_ALL=%s %s 5 5 $'%s'" % (locale, quoted(molvex), options)
        with PtySession(command + '; c=$?; read -r name; echo "name=[$name]"; (exit $c)') as s:
            wait_until(s.takes_keys_raw, lambda: "molvex never took the terminal raw: %r" % s.output)
            s.type(typed)
            s.finish_with(code, locale)
            assert b"name=[bob]" in s.output, (locale, s.output)


def a_character_typed_a_code_point_at_a_time_is_taken_whole(molvex):
    """An emoji picker types a character a code point at a time, some 12 ms apart: an answer
    that may go on waits a moment for what extends it, so the exact match wins and nothing of
    the character reaches the next reader. An Indic keyboard's conjunct typed key by key joins
    as a letter and its accent do."""
    for options, points, gap, code in (("👎🏽👎🏿", ("👎", "🏿"), 0.012, 2), ("❤❤️", ("❤", "\ufe0f"), 0.012, 2),
                                       ("👍👎", ("👎", "🏽"), 0.012, 2), ("x👨‍👩‍👧", ("👨", "\u200d", "👩", "\u200d", "👧"), 0.012, 2),
                                       ("क्षत्र", ("क", "्", "ष"), 0.2, 1)):
        command = quoted(molvex, "5", "5", options) + '; c=$?; read -r name; echo "name=[$name]"; (exit $c)'
        with PtySession(command) as s:
            started(s, molvex, "5", "5", options)
            for point in points:
                s.type(point)
                time.sleep(gap)
            time.sleep(0.3)
            s.type("bob\r")
            s.finish_with(code, options)
            assert b"name=[bob]" in s.output, (options, s.output.decode(errors="replace"))


def a_character_split_by_a_slow_link_is_waited_for(molvex):
    """A started UTF-8 sequence is finished, however late its other bytes come (a paste over
    a slow link arrives in pieces). A byte that cannot continue one ends it as a key that
    matches nothing; where that ends the prompt, that byte goes with it (and all of its own
    sequence), and nothing else. Half a second between the pieces, then the next reader's
    line."""
    for options, pieces, code, wanted in (("xé", (b"\xc3", b"\xa9", b"bob\r"), 2, "bob"),
                                          ("", (b"\xc3", b"\xa9", b"bob\r"), 0, "bob"),
                                          ("eé", (b"e\xcc", b"\x81", b"bob\r"), 2, "bob"),
                                          ("日本", (b"\xe6\x97", b"\xa5", b"bob\r"), 1, "bob"),
                                          ("", (b"\xe4\xc3", b"\xa9", b"bob\r"), 0, "bob"),
                                          ("", (b"\xe4bob\r",), 0, "ob")):
        command = quoted(molvex, "5", "5", options) + '; c=$?; read -r name; echo "name=[$name]"; (exit $c)'
        with PtySession(command) as s:
            started(s, molvex, "5", "5", options)
            for piece in pieces:
                s.type(piece)
                time.sleep(0.5)
            s.finish_with(code, (options, pieces))
            assert ("name=[%s]" % wanted).encode() in s.output, (options, pieces, s.output.decode(errors="replace"))


def its_own_job_control_shell_finds_the_terminal_put_back(molvex):
    """Stopped by Ctrl+Z or SIGTSTP, the prompt has put the terminal back before it stops, as
    a job-control shell that restores nothing itself finds it; after fg it is raw again, and
    continued in the background (bg) it leaves the shell's terminal alone until it is brought
    to the foreground, where a key still answers it."""
    for how in ("ctrl-z", "sigtstp"):
        findings = job_shell.run(molvex, how)
        assert findings == ["stopped: settings as before: True", "fg: raw again", "bg: settings as before: True",
                            "bg: still running: True", "answer: 1", "ended: settings as before: True"], (how, findings)


def the_usage_text_waits_20_seconds_for_a_key(molvex):
    """With no key, the usage text's wait ends by itself once the time of day has passed 19
    whole seconds (19 to 20 s), with 255 and the terminal as it was."""
    with PtySession(quoted(molvex, "1", "2")) as s:
        s.until("Molvex <row> <col>")
        shown = time.monotonic()
        code, restored = s.finish(seconds=30)
        waited = time.monotonic() - shown
        assert (code, restored) == (255, True), (code, restored)
        assert 18.5 <= waited <= 25, waited


def the_prompt_sends_no_position_query(molvex):
    """A late answer once came back as F3, which counts as '='."""
    with PtySession(quoted(molvex, "10", "20", "=yn")) as s:
        started(s, molvex, "10", "20", "=yn")
        s.pump(0.5)
        assert s.queries_seen == 0, s.output
        s.type(REPORT)  # an answer nobody asked for: Ctrl+F3, no listed key
        s.pump(0.5)
        s.type("n")
        s.finish_with(3)


def a_late_answer_is_no_key_and_never_reaches_the_shell(molvex):
    with PtySession(then_read(quoted(molvex, "1", "2"), "left")) as s:
        pid = started(s, molvex, "1", "2")
        s.until("Molvex 10 20 123456")  # written once the answer's time is past
        assert s.queries_seen == 1, s.output
        s.type(REPORT)
        s.pump(0.5)
        os.kill(pid, 0)  # still waiting: the late answer was no key
        s.type("k")
        s.finish_with(255)
        assert b"left=[]" in s.output, s.output


def keys_typed_before_the_answer_count_and_the_answer_is_waited_for(molvex):
    with PtySession(then_read(quoted(molvex, "1", "2"), "left")) as s:
        started(s, molvex, "1", "2")
        s.until("\x1b[6n")
        s.type("k")  # the key comes first, the answer 150 ms later: the usage text waits for it
        time.sleep(0.15)
        s.type(REPORT)
        s.finish_with(255)
        assert b"left=[]" in s.output, s.output
        # found behind the key, the answer places the text: from row 3, where it puts the cursor
        assert b"\x1b[4;1H" + USAGE.encode() in s.output, s.output


def keys_typed_ahead_of_the_usage_text_end_it_and_the_rest_stays(molvex):
    """Keys typed before the usage text is due: no position query is sent, since its answer
    would be looked for among them and what follows the key taken read and lost; the text
    still shows, the first key ends its wait, and the rest is the next reader's."""
    with PtySession("sleep 1; " + then_read(quoted(molvex, "1", "2"), "left")) as s:
        s.type("ybob\r")  # while the shell sleeps
        s.until("Molvex <row> <col>")
        s.finish_with(255)
        assert s.queries_seen == 0, s.output
        assert b"left=[bob]" in s.output, s.output


def timeout_ends_the_prompt_and_the_terminal_is_restored(molvex):
    with PtySession("timeout 2 " + quoted(molvex, "5", "5", "yn")) as s:
        began = time.monotonic()
        code, restored = s.finish(seconds=6)
        assert (code, restored) == (124, True), (code, restored)
        assert time.monotonic() - began < 4.5


# The C library's own real-time signals (32 and 33 with glibc), which its sigaction refuses,
# end the prompt as any other.
KEPT_REAL_TIME_SIGNALS = tuple(range(32, signal.SIGRTMIN)) if sys.platform.startswith("linux") else ()


def signal_ends_the_prompt_restoring_the_terminal(molvex, sig, prelude=""):
    with PtySession(quoted(molvex, "5", "5", "yn"), prelude=prelude) as s:
        os.kill(started(s, molvex, "5", "5", "yn"), sig)
        s.finish_with(128 + sig, "signal %d" % sig)


def every_ending_signal_restores_the_terminal(molvex):
    for sig in (signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPIPE,
                signal.SIGTERM, signal.SIGHUP, signal.SIGRTMIN, signal.SIGRTMAX) + KEPT_REAL_TIME_SIGNALS:
        signal_ends_the_prompt_restoring_the_terminal(molvex, sig)


# Every ending signal that is not real-time, ignored as a script can have them ignored.
OTHER_ENDING_SIGNALS = [getattr(signal, name) for name in (
    "SIGHUP", "SIGINT", "SIGQUIT", "SIGILL", "SIGTRAP", "SIGABRT", "SIGBUS", "SIGFPE", "SIGUSR1", "SIGSEGV",
    "SIGUSR2", "SIGPIPE", "SIGALRM", "SIGTERM", "SIGXCPU", "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGSYS",
    "SIGSTKFLT", "SIGIO", "SIGPWR") if hasattr(signal, name)]


def kept_signals_restore_the_terminal_with_all_others_ignored(molvex):
    ignore_all = "trap '' " + " ".join(str(int(sig)) for sig in OTHER_ENDING_SIGNALS)
    for sig in KEPT_REAL_TIME_SIGNALS:
        signal_ends_the_prompt_restoring_the_terminal(molvex, sig, ignore_all)


def a_signal_in_the_background_ends_the_prompt_and_does_not_stop_it(molvex):
    """Started in the background, the prompt stops where it would set the terminal; a
    signal that then ends it sets the settings back from the background, which stops a
    process unless it has SIGTTOU ignored or blocked: it must end, not stop again."""
    job = "set -m; %s & while wait $!; c=$?; kill -0 $! 2>/dev/null; do sleep 0.05; done; (exit $c)"
    with PtySession(job % quoted(molvex, "5", "5", "yn")) as s:
        pid = s.pgrep(" ".join((molvex, "5", "5", "yn")))
        wait_until(lambda: state_of(pid) == "T", lambda: "not stopped in the background: %s" % state_of(pid))
        os.kill(pid, signal.SIGTERM)
        os.kill(pid, signal.SIGCONT)
        s.finish_with(128 + signal.SIGTERM, s.output)


def a_continue_while_the_settings_go_back_leaves_them_back(molvex):
    """SIGCONT (as from `fg` or `bg`) makes the terminal raw again while the prompt waits; sent
    in the moment after the prompt has put the settings back (held open by the shim built
    beside the tests), it must not. The shim works on the dynamic program only."""
    shim = os.path.join(os.path.dirname(molvex), "tests", "slow_restore.so")
    preload = ('LD_PRELOAD=%s ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" '
               % quoted(shim))
    with PtySession(preload + quoted(molvex, "5", "5", "yn")) as s:
        pid = started(s, molvex, "5", "5", "yn")
        s.type("y")
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            try:
                os.kill(pid, signal.SIGCONT)
            except ProcessLookupError:  # ended
                break
            s.pump(0.02)
        s.finish_with(1)


def a_signal_ignored_at_start_stays_ignored(molvex):
    with PtySession(quoted(molvex, "5", "5", "yn"), prelude="trap '' USR1") as s:
        os.kill(started(s, molvex, "5", "5", "yn"), signal.SIGUSR1)
        s.pump(0.5)
        assert b"SCRIPT-DONE" not in s.output
        s.type("y")
        s.finish_with(1)


def ctrl_c_interrupts_the_calling_script(molvex):
    # The script under test is the inner bash; the outer one traps SIGINT to report.
    inner = quoted("bash", "-c", quoted(molvex, "1", "1", "yn") + "; echo after-molvex")
    with PtySession(inner, prelude="trap 'echo outer-interrupted' INT") as s:
        started(s, molvex, "1", "1", "yn")
        s.type("\x03")
        s.finish_with(128 + signal.SIGINT)
        assert b"after-molvex" not in s.output, s.output


def ctrl_backslash_quits(molvex):
    with PtySession(quoted(molvex, "1", "1", "yn"), prelude="ulimit -c 0") as s:
        started(s, molvex, "1", "1", "yn")
        s.type("\x1c")
        s.finish_with(128 + signal.SIGQUIT)


def listed_control_characters_are_keys(molvex):
    for key, code_wanted in ((b"\x03", 1), (b"\x1a", 2), (b"\x1c", 3)):
        with PtySession(quoted(molvex, "1", "1", "\x03\x1a\x1c")) as s:
            started(s, molvex, "1", "1", "\x03\x1a\x1c")
            s.type(key)
            s.finish_with(code_wanted, key)


LINE_FEED_REFUSED = ("molvex: the option list cannot hold a line feed: the terminal turns Enter into one (icrnl), "
                     "so it is read as Enter\n")


def a_line_feed_is_an_option_only_where_it_is_no_enter(molvex):
    """Under icrnl, Enter and Ctrl+J both come as a line feed, read as Enter: a list holding
    one is refused before the terminal is taken raw. Under -icrnl Ctrl+J is the key 0Ah."""
    err = os.path.join(tempfile.mkdtemp(prefix="molvex-lf-"), "err")
    for options in ("\nx", "y\n"):
        with PtySession("%s 2>%s" % (quoted(molvex, "5", "5", options), quoted(err))) as s:
            s.finish_with(255, options)
            assert open(err).read() == LINE_FEED_REFUSED, open(err).read()
            assert b"\x1b[" not in s.output, s.output  # the cursor was never moved
    with PtySession(quoted(molvex, "5", "5", "\nx"), prelude="stty -icrnl") as s:
        started(s, molvex, "5", "5", "\nx")
        s.type("\n")
        s.finish_with(1)


def any_key_ends_an_any_key_wait(molvex):
    # A byte that is no UTF-8 is a key too, and so is ä in a Latin-1 terminal, where it is
    # E4h alone (in UTF-8 that would start a sequence of three).
    for locale, words, key, wanted in (("C.UTF-8", ("1", "1", ""), "€", 0), ("C.UTF-8", ("1", "2"), "д", 255),
                                       ("C.UTF-8", ("1", "1", ""), b"\xff", 0), ("C.UTF-8", ("1", "2"), b"\xff", 255),
                                       ("de_DE.ISO-8859-1", ("1", "1", ""), b"\xe4", 0),
                                       ("de_DE.ISO-8859-1", ("1", "2"), b"\xe4", 255)):
        with PtySession("LC_ALL=%s %s" % (locale, quoted(molvex, *words))) as s:
            started(s, molvex, *words)
            s.type(key)
            s.finish_with(wanted, words)


def a_hang_up_under_nohup_ends_the_prompt(molvex):
    """SIGHUP ignored, as nohup leaves it: once the terminal has gone, no key can come, and
    the prompt ends with the status of a hangup instead of polling the dead terminal."""
    err = os.path.join(tempfile.mkdtemp(prefix="molvex-hup-"), "err")
    command = "nohup %s </dev/null >/dev/null 2>%s" % (quoted(molvex, "5", "5", "ab"), quoted(err))
    with PtySession(command, prelude="trap '' HUP") as s:
        pid = started(s, molvex, "5", "5", "ab")
        os.close(s.master)  # the terminal goes away
        s.master = os.open(os.devnull, os.O_RDONLY)  # for the session's close()
        code = os.path.join(s.dir, "code")
        wait_until(lambda: os.path.exists(code) and open(code).read().strip(),
                   lambda: "molvex still runs after the hangup: %s" % state_of(pid))
        assert open(code).read().strip() == str(128 + signal.SIGHUP), open(code).read()
        assert open(err).read() == "molvex: the terminal hung up\n", open(err).read()


def the_terminal_is_taken_however_standard_input_reaches_it(molvex):
    """Standard input the terminal itself is used as it is only where /dev/tty would be
    the same: read-only, or not the terminal at all, /dev/tty is opened. Each way the cursor
    is parked, written where the terminal shows it, and the key is read."""
    for redirection in ("", "</dev/tty", "</dev/null", "0<&-"):
        with PtySession(quoted(molvex, "5", "5", "yn") + " " + redirection) as s:
            started(s, molvex, "5", "5", "yn")
            s.type("n")
            s.finish_with(2, redirection)
            assert b"\x1b[6;6H" in s.output, (redirection, s.output)


def a_failure_of_the_cpp_runtime_puts_the_terminal_back(molvex):
    """Deep inside, with the terminal raw: the probe built beside the tests links molvex's
    own answers to the runtime's failures, which must end it with one line and 255. Under
    AddressSanitizer, malloc too answers a request it cannot meet with null, as the C
    library's does."""
    probe = os.path.join(os.path.dirname(molvex), "tests", "runtime_failure_probe")
    may_fail = 'ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1" '
    for failure, line in (("memory", "molvex: out of memory"), ("length", "molvex: out of memory"),
                          ("index", "molvex: an index out of range")):
        with PtySession(may_fail + quoted(probe, failure)) as s:
            s.finish_with(255, failure)
            assert s.text().count(line.encode()) == 1, (failure, s.output)


def state_of(pid):
    try:
        return open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return "gone"


CASES = [a_burst_of_keys_serves_a_loop_of_prompts, keys_after_the_one_taken_stay_for_the_next_reader,
         input_typed_after_the_answer_reaches_the_next_reader_as_typed,
         a_one_byte_terminal_sends_whole_characters, a_character_typed_a_code_point_at_a_time_is_taken_whole,
         a_character_split_by_a_slow_link_is_waited_for, its_own_job_control_shell_finds_the_terminal_put_back,
         the_usage_text_waits_20_seconds_for_a_key, the_prompt_sends_no_position_query,
         a_late_answer_is_no_key_and_never_reaches_the_shell,
         keys_typed_before_the_answer_count_and_the_answer_is_waited_for,
         keys_typed_ahead_of_the_usage_text_end_it_and_the_rest_stays,
         timeout_ends_the_prompt_and_the_terminal_is_restored, every_ending_signal_restores_the_terminal,
         a_signal_in_the_background_ends_the_prompt_and_does_not_stop_it,
         a_continue_while_the_settings_go_back_leaves_them_back,
         a_signal_ignored_at_start_stays_ignored, kept_signals_restore_the_terminal_with_all_others_ignored,
         ctrl_c_interrupts_the_calling_script, ctrl_backslash_quits,
         listed_control_characters_are_keys, a_line_feed_is_an_option_only_where_it_is_no_enter,
         any_key_ends_an_any_key_wait, a_hang_up_under_nohup_ends_the_prompt,
         the_terminal_is_taken_however_standard_input_reaches_it, a_failure_of_the_cpp_runtime_puts_the_terminal_back]


def main():
    args = sys.argv[1:]
    if args and args[0] != "--list":
        args[0] = os.path.abspath(args[0])
    return run_cases("pty", CASES, args)


if __name__ == "__main__":
    sys.exit(main())
