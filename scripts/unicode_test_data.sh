#!/usr/bin/env bash
# Writes what the tests read of the Unicode Character Database into tests/data/unicode,
# compressed with xz, from the pinned version (scripts/fetch-unicode-data.sh): the committed
# copy is what every machine tests against, whatever unicode-data it has installed, or none.
# Unicode's conformance files and the property files that the tables are held to are whole;
# of DerivedCoreProperties.txt only the Indic_Conjunct_Break lines, and of
# NormalizationTest.txt the test lines without their comments.
#
# Usage: scripts/unicode_test_data.sh UNICODE_DIR [OUT_DIR]
set -euo pipefail
unicode=$1
out=${2:-$(dirname "$0")/../tests/data/unicode}

whole=(auxiliary/GraphemeBreakTest.txt auxiliary/GraphemeBreakProperty.txt emoji/emoji-data.txt
       emoji/emoji-test.txt UnicodeData.txt)

# The header line, which names the version, then the lines that hold a wanted pattern.
header_and() {
    { head -1 "$1"; tail -n +2 "$1" | sed -n "$2"; }
}

mkdir -p "$out/auxiliary" "$out/emoji"
for file in "${whole[@]}"; do
    xz -9 -c "$unicode/$file" >"$out/$file.xz"
done
header_and "$unicode/DerivedCoreProperties.txt" '/; InCB;/p' | xz -9 >"$out/DerivedCoreProperties.txt.xz"
bunzip2 -c "$unicode/NormalizationTest.txt.bz2" >"$out/NormalizationTest.txt.plain"
header_and "$out/NormalizationTest.txt.plain" 's/ *#.*//; /./p' | xz -9 >"$out/NormalizationTest.txt.xz"
rm "$out/NormalizationTest.txt.plain"
