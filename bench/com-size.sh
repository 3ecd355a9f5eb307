#!/usr/bin/env bash
# Prints the size of MOLVEX.COM in bytes (default: the one in build/) beside its target, 946
# bytes at most. The hard limit is 1 KiB, which the linker script enforces.
set -euo pipefail
echo "$(stat -c %s "${1:-$(dirname "$0")/../build/MOLVEX.COM}") bytes (target: at most 946; the link fails past 1,024)"
