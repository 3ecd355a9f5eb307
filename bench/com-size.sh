#!/usr/bin/env bash
# Prints the size of MOLVEX.COM in bytes (default: the one in build/).
set -euo pipefail
stat -c %s "${1:-$(dirname "$0")/../build/MOLVEX.COM}"
