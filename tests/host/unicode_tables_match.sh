#!/usr/bin/env bash
# Regenerates host/unicode_tables.cpp from the installed Unicode data and finds no difference,
# when that data is the version the committed tables name. Usage: SOURCE_DIR UNICODE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 unicode_dir=$2 work=$3
committed=$source_dir/host/unicode_tables.cpp
wanted=$(sed -n 's/.*Unicode Character Database \([0-9.]*\).*/\1/p' "$committed" | head -1)
installed=$(head -1 "$unicode_dir/auxiliary/GraphemeBreakProperty.txt" | sed -n 's/.*-\([0-9.]*\)\.txt.*/\1/p')
if [ "$installed" != "$wanted" ]; then
    echo "skipped: the tables come from Unicode $wanted, the installed data is ${installed:-missing}"
    exit 77
fi
python3 "$source_dir/scripts/unicode_tables.py" "$unicode_dir" "$work/unicode_tables.cpp"
diff -u "$committed" "$work/unicode_tables.cpp"
echo "host/unicode_tables.cpp is what Unicode $installed makes"
