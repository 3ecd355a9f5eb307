#!/usr/bin/env bash
# Fetches the pinned Unicode data, regenerates what scripts/unicode_tables.py writes into
# characters/ (the tables and their layout's header) and the test data in tests/data/unicode
# from it, and finds no difference (the test data compared unpacked, as another xz may pack
# the same text otherwise). Skips (77) where the data cannot be had.
# Usage: SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
"$source_dir/scripts/fetch-unicode-data.sh" "$work" || exit $?
unicode=$work/usr/share/unicode
version=$(head -1 "$unicode/auxiliary/GraphemeBreakProperty.txt" | sed -n 's/.*-\([0-9.]*\)\.txt.*/\1/p')

rm -rf "$work/tables"
mkdir "$work/tables"
python3 "$source_dir/scripts/unicode_tables.py" "$unicode" "$work/tables"
made=$(cd "$work/tables" && ls)
[ -n "$made" ] || { echo "the generator wrote nothing" >&2; exit 1; }
for file in $made; do
    diff -u "$source_dir/characters/$file" "$work/tables/$file"
done

"$source_dir/scripts/unicode_test_data.sh" "$unicode" "$work/test-data"
committed=$source_dir/tests/data/unicode
(cd "$work/test-data" && find . -name '*.xz' | sort) >"$work/made.list"
(cd "$committed" && find . -name '*.xz' | sort) >"$work/committed.list"
diff -u "$work/committed.list" "$work/made.list"
while read -r file; do
    cmp <(xz -dc "$committed/$file") <(xz -dc "$work/test-data/$file")
done <"$work/made.list"
echo "characters/ (${made//$'\n'/, }) and tests/data/unicode are what Unicode $version makes"
