#!/usr/bin/env bash
# Prints the size of MOLVEX.EXE in bytes (default: the one the host's build cross-built in
# build/windows/), and the DLLs it loads. It must stay within 128 KiB.
set -euo pipefail
exe=${1:-$(dirname "$0")/../build/windows/MOLVEX.EXE}
echo "$(stat -c %s "$exe") bytes, loading $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | paste -sd' ')"
