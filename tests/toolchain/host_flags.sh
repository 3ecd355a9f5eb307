#!/usr/bin/env bash
# MOLVEX.COM and SCRDUMP.COM are the same bytes whatever flags the host's build takes: a
# second tree, configured with coverage, sanitizers, a debug build type and compiler flags
# in the environment too, makes the programs BUILD made.
# Usage: tests/toolchain/host_flags.sh SOURCE BUILD
set -euo pipefail
source_dir=$1
build=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "host flags: $*" >&2; exit 1; }

CXXFLAGS="-O0 -g3 -DDEBUG" CFLAGS=-O0 ASMFLAGS=-g \
    cmake -S "$source_dir" -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=--coverage \
          -DCMAKE_ASM_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage -DMOLVEX_SANITIZE=ON \
          -DMOLVEX_TESTS=OFF -DMOLVEX_WINDOWS=OFF > "$tree/configure.log" 2>&1 \
    || fail "configure: $(tail -20 "$tree/configure.log")"
CXXFLAGS="-O0 -g3 -DDEBUG" cmake --build "$tree" --target molvex_com > "$tree/build.log" 2>&1 \
    || fail "build: $(tail -20 "$tree/build.log")"
for program in MOLVEX.COM SCRDUMP.COM; do
    cmp "$tree/$program" "$build/$program" || fail "$program differs from $build's"
done
echo "host flags: MOLVEX.COM and SCRDUMP.COM are $build's, built with coverage, sanitizers and -O0"
