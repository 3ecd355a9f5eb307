#!/usr/bin/env bash
# Prints the size of MOLVEX.EXE in bytes (default: the one the host's build cross-built in
# build/windows/), and the DLLs it loads, beside its target: at most 40 KiB with the Unicode
# tables it carries.
set -euo pipefail
exe=${1:-$(dirname "$0")/../build/windows/MOLVEX.EXE}
echo "$(stat -c %s "$exe") bytes (target: at most 40,960), loading $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | paste -sd' ')"
