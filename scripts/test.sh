#!/usr/bin/env bash
# Installs what the tests need, builds MOLVEX.COM and the host targets, and runs every test:
# the suite (unit, scenario, DOSBox, pty, tmux and wine tests), the host's unit and scenario
# tests again in a build without MOLVEX.COM, the Debian packages, the RPMs and the
# DOS and Windows archives checked, the suite again under AddressSanitizer and UBSan, and each fuzz target
# for a bounded time (FUZZ_SECONDS, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

echo "== the C++ layout (.clang-format, with clang-format 19, which Debian 12 and 13 both have)"
git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format-19 --dry-run --Werror

echo "== build and test (the preset ci: every build, in build/)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
echo "MOLVEX.COM: $(bench/com-size.sh build/MOLVEX.COM)"
echo "MOLVEX.EXE: $(bench/exe-size.sh build/windows/MOLVEX.EXE)"
ctest --preset ci -j "$jobs"

echo "== the host tests without the DOS build"
cmake --preset host >/dev/null
cmake --build --preset host -j "$jobs"
ctest --preset host -j "$jobs"

echo "== packages"
scripts/check-packages.sh build

echo "== the suite under AddressSanitizer and UBSan (the native molvex in tmux and on a pty too)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing"
tests/fuzz/run.sh "${FUZZ_SECONDS:-60}"
