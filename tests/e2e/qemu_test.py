#!/usr/bin/env python3
"""molvex built for another CPU (aarch64, or the big-endian s390x test build), run by
Debian's qemu-user in tmux: the key table's cases, as terminal_test.py runs them on the
host's own molvex.

Usage: qemu_test.py QEMU PATH_TO_MOLVEX [CASE ...]
"""
import sys

from cases import run_cases
from key_table import cases_for
from terminal_test import table_case


def main():
    argv = sys.argv[1:]
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    emulator = None if argv[0] == "--list" else argv.pop(0)
    return run_cases("qemu", [table_case(case, emulator) for case in cases_for("terminal")], argv)


if __name__ == "__main__":
    sys.exit(main())
