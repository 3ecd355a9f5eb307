#!/usr/bin/env bash
# Builds the fuzz targets with clang++ and runs each for a bounded time on its seed corpus.
# Any finding fails the run. Usage: tests/fuzz/run.sh [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
# The preset fuzz: clang++, -DMOLVEX_FUZZ=ON, in build-fuzz/.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
mkdir -p build-fuzz/findings
failed=0
for target in fuzz_words fuzz_command fuzz_decoder; do
    work=$(mktemp -d)
    mkdir "$work/corpus"
    cp tests/fuzz/corpus/"$target"/* "$work/corpus"/
    if (cd "$work" && "$OLDPWD/build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
            -print_final_stats=1 -artifact_prefix="$OLDPWD/build-fuzz/findings/" corpus > log 2>&1); then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$')
        echo "fuzz $target: ${runs:-?} runs in ${seconds}s, no finding"
    else
        failed=1
        echo "fuzz $target: FINDING"
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$work/log" | head -20
    fi
    rm -rf "$work"
done
exit $failed
