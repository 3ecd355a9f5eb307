#!/usr/bin/env python3
"""The static molvex, which needs no shared library: no dynamic section, and it works in a
chroot that holds nothing but itself and /dev. The chroot is root's (as the tests run in CI).

Usage: static_test.py PATH_TO_STATIC_MOLVEX
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from contextlib import contextmanager

from cases import run_cases
from key_table import KEY_CASES
from tmux_terminal import run_key_case


def has_no_dynamic_section(molvex):
    kind = subprocess.run(["file", "-b", molvex], capture_output=True, text=True, check=True).stdout
    assert "statically linked" in kind, kind
    dynamic = subprocess.run(["readelf", "-d", molvex], capture_output=True, text=True, check=True).stdout
    assert dynamic.strip() == "There is no dynamic section in this file.", dynamic


@contextmanager
def bare_root(molvex):
    """A directory holding only molvex and the dev/ that /dev is bound on."""
    assert os.geteuid() == 0, "a chroot and a bind mount need root"
    root = tempfile.mkdtemp(prefix="molvex-chroot-")
    dev = os.path.join(root, "dev")
    shutil.copy(molvex, os.path.join(root, "molvex"))
    os.mkdir(dev)
    try:
        yield root
    finally:
        # Removed file by file, never recursively: a /dev still bound here would stop rmdir.
        os.remove(os.path.join(root, "molvex"))
        os.rmdir(dev)
        os.rmdir(root)


def in_chroot(root, *command):
    """command run in root with /dev bound there, in a mount namespace of its own: the mount
    ends with the namespace however the command ends, and no other process ever sees it."""
    bind_and_enter = 'mount --bind /dev "$0/dev" && exec chroot "$0" "$@"'
    return ["unshare", "--mount", "--propagation", "private", "sh", "-c", bind_and_enter, root] + list(command)


def answers_version_in_a_bare_chroot(molvex):
    with bare_root(molvex) as root:
        assert sorted(os.listdir(root)) == ["dev", "molvex"], os.listdir(root)
        result = subprocess.run(in_chroot(root, "/molvex", "--version"), stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=10)
        assert (result.returncode, result.stderr) == (0, ""), (result.returncode, result.stderr)
        assert re.fullmatch(r"molvex [0-9]+\.[0-9]+\n", result.stdout), result.stdout


def answers_a_prompt_in_a_bare_chroot(molvex):
    """The first case of the key table, typed in tmux: the cursor parked, keys not listed
    ignored, the code, the terminal's settings as they were."""
    case = KEY_CASES[0]
    with bare_root(molvex) as root:
        command = in_chroot(root, "/molvex", *case.words())
        run_key_case(case, "terminal", " ".join(shlex.quote(w) for w in command))


CASES = [has_no_dynamic_section, answers_version_in_a_bare_chroot, answers_a_prompt_in_a_bare_chroot]


def main():
    return run_cases("static", CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
