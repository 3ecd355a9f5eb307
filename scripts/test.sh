#!/usr/bin/env bash
# Installs what the tests need, builds MOLVEX.COM and the host targets, and runs every test:
# the suite (unit, scenario, DOSBox, pty, tmux and wine tests), the host's unit and scenario
# tests again in a build without MOLVEX.COM, the Debian package and the
# DOS and Windows archives checked, the suite again under AddressSanitizer and UBSan, and each fuzz target
# for a bounded time (FUZZ_SECONDS, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
echo "MOLVEX.COM: $(bench/com-size.sh build/MOLVEX.COM)"
echo "MOLVEX.EXE: $(bench/exe-size.sh build/windows/MOLVEX.EXE)"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

echo "== the host tests without the DOS build"
cmake -S . -B build-host -DMOLVEX_DOS=OFF -DMOLVEX_WINDOWS=OFF -DMOLVEX_CROSS=OFF >/dev/null
cmake --build build-host -j "$jobs"
ctest --test-dir build-host --output-on-failure --no-tests=error -j "$jobs" -LE e2e

echo "== packages"
scripts/check-packages.sh build

echo "== the suite under AddressSanitizer and UBSan (the native molvex in tmux and on a pty too)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMOLVEX_SANITIZE=ON -DMOLVEX_WINDOWS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" -LE dosbox

echo "== fuzzing"
tests/fuzz/run.sh "${FUZZ_SECONDS:-60}"
