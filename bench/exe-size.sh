#!/usr/bin/env bash
# Prints the size of MOLVEX.EXE in bytes (default: the one the host's build cross-built in
# build/windows/) beside its target, 32 KiB at most, and the DLLs it loads; then, as a PE file
# grows in whole blocks of 512 bytes, how far each of its sections is from its next block (a
# cut shows in the file only once it frees one), and the share of the Unicode tables it carries.
set -euo pipefail
root=$(dirname "$0")/..
exe=${1:-$root/build/windows/MOLVEX.EXE}
objdump=x86_64-w64-mingw32-objdump

dlls=$($objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | paste -sd' ')
aslr=off
$objdump -p "$exe" | grep -q $'^\t*DYNAMIC_BASE$' && $objdump -h "$exe" | grep -q ' \.reloc ' && aslr=on
echo "$(stat -c %s "$exe") bytes (target: at most 32,768), loading $dlls, ASLR $aslr"

# The PE header and its section table, read as the loader reads them.
u16() { od -An -tu2 -j "$1" -N2 "$exe" | tr -d ' '; }
u32() { od -An -tu4 -j "$1" -N4 "$exe" | tr -d ' '; }
pe=$(u32 60)
sections=$(u16 $((pe + 6)))
table=$((pe + 24 + $(u16 $((pe + 20)))))
headers=$(u32 $((pe + 84)))
used=$((table + 40 * sections))
echo "headers: $used bytes in $((headers / 512)) blocks, $((headers - used)) free; $sections sections, 40 bytes each"
for ((i = 0; i < sections; i++)); do
    at=$((table + 40 * i))
    name=$(dd if="$exe" bs=1 skip=$at count=8 status=none | tr -d '\0')
    size=$(u32 $((at + 8)))
    raw=$(u32 $((at + 16)))
    [ "$raw" -eq 0 ] ||
        echo "$name: $size bytes in $((raw / 512)) blocks, $((raw - size)) free; $((size - raw + 512)) to cut for one fewer"
done

# The tables' symbols, compiled on their own (optimized, as the header's constants then take no
# room): their sizes do not depend on the other flags.
tables=$root/characters/unicode_tables.cpp
object=$(mktemp)
trap 'rm -f "$object"' EXIT
x86_64-w64-mingw32-g++ -std=gnu++20 -Os -I"$root" -c "$tables" -o "$object"
bytes=$(x86_64-w64-mingw32-nm -S --size-sort --defined-only "$object" | {
    sum=0
    # COFF keeps no sizes: nm tells each from where the next symbol starts.
    while read -r _ size _ name; do
        [ -z "$name" ] || [[ $name == .* ]] || sum=$((sum + 16#$size))
    done
    echo $sum
})
echo "the Unicode tables: $bytes bytes, $((100 * bytes / $(stat -c %s "$exe")))% of the file"
