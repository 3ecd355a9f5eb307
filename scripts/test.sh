#!/usr/bin/env bash
# Installs what the tests need, builds MOLVEX.COM and the host targets, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
echo "MOLVEX.COM: $(bench/com-size.sh build/MOLVEX.COM) bytes"
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
