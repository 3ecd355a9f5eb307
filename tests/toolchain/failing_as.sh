#!/usr/bin/env bash
# The real-mode assembler front end on sources GNU as fails on, and on one it takes: it must
# end with as's own status and leave none of its temporary files (*.near.s) behind.
# Usage: tests/toolchain/failing_as.sh FRONT_END
set -uo pipefail
front_end=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "failing as: $*" >&2; exit 1; }

printf '\t.code16gcc\n\tnot_an_instruction %%ax\n' > "$work/bad_instruction.s"
printf '\t.code16gcc\n\tcalll f\nf:\tretl\n' > "$work/good.s"
cases=(
    "bad_instruction.s:$work/bad_instruction.o"          # as refuses the source
    "good.s:$work/no/such/directory/good.o"              # as cannot write the object
    "good.s:$work/good.o"                                # as takes it
)
for case in "${cases[@]}"; do
    source=$work/${case%%:*}
    object=${case#*:}
    /usr/bin/as --32 -o "$object" "$source" 2>/dev/null
    expected=$?
    rm -f "$object"
    "$front_end" --32 -o "$object" "$source" 2>/dev/null
    status=$?
    [ "$status" -eq "$expected" ] || fail "$(basename "$source"): status $status, GNU as gives $expected"
    [ "$status" -ne 0 ] || [ -s "$object" ] || fail "$(basename "$source"): no object made"
    left=$(find "$work" -name '*.near.s')
    [ -z "$left" ] || fail "$(basename "$source"): $left left behind"
done
echo "failing as: the front end gives as's status and leaves no file behind"
