#!/usr/bin/env python3
"""Writes characters/unicode_tables.cpp, the constant tables behind characters/graphemes.cpp and
characters/normalisation.cpp, from the Unicode Character Database of the pinned version, as
scripts/fetch-unicode-data.sh fetches it (Debian's unicode-data package of that version).

Usage: scripts/unicode_tables.py UNICODE_DIR [OUT.cpp]
(UNICODE_DIR: DIR/usr/share/unicode after scripts/fetch-unicode-data.sh DIR; OUT.cpp:
characters/unicode_tables.cpp)

The tables are packed for size, as MOLVEX.EXE carries them (characters/unicode_tables.h gives the
layout): runs and mappings as records of a byte or a few, in blocks that a lookup finds by
halves and decodes alone, no table built at start-up. Hangul syllables are left to the
algorithms that make them, in segmentation and in decomposition alike."""
import os
import re
import sys

# The break properties, in the order of characters/unicode_tables.h's GraphemeProperty: those the
# tables hold first, in 4 bits, then those answered by rule (CR and LF are in Latin-1, LV and
# LVT Hangul syllables).
PROPERTIES = ["Other", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend", "SpacingMark", "L", "V", "T",
              "Extended_Pictographic", "Conjunct_Consonant", "Conjunct_Extend", "Conjunct_Linker", "Hangul_Syllable",
              "CR", "LF", "LV", "LVT"]
# Indic_Conjunct_Break refines a break property: (InCB value, the property it refines, the
# property it makes). ZWJ is InCB Extend as it stands, which the rules know.
CONJUNCT_REFINEMENTS = [("Consonant", "Other", "Conjunct_Consonant"), ("Extend", "Extend", "Conjunct_Extend"),
                        ("Linker", "Extend", "Conjunct_Linker"), ("Extend", "ZWJ", "ZWJ")]
HANGUL_FIRST, HANGUL_LAST = 0xAC00, 0xD7A3
LAST_CODE_POINT = 0x10FFFF


def data_lines(path):
    """The fields of each data line of a UCD file, comments left out."""
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if line:
            yield [field.strip() for field in line.split(";")]


def range_of(points):
    first, _, last = points.partition("..")
    return int(first, 16), int(last or first, 16)


def ranges_of(path, wanted=None):
    """(first, last, value) for each data line of a UCD property file."""
    for fields in data_lines(path):
        if wanted and fields[1] != wanted:
            continue
        yield (*range_of(fields[0]), fields[1])


def conjunct_ranges(unicode_dir):
    """(first, last, value) of Indic_Conjunct_Break, from DerivedCoreProperties.txt."""
    for fields in data_lines(os.path.join(unicode_dir, "DerivedCoreProperties.txt")):
        if fields[1] == "InCB":
            yield (*range_of(fields[0]), fields[2])


def version_of(unicode_dir):
    header = open(os.path.join(unicode_dir, "auxiliary", "GraphemeBreakProperty.txt"), encoding="utf-8").readline()
    return re.search(r"-(\d+\.\d+\.\d+)\.txt", header).group(1)


def grapheme_properties(unicode_dir):
    """The break property of every code point, as a list indexed by code point."""
    value = [0] * (LAST_CODE_POINT + 1)
    for first, last, name in ranges_of(os.path.join(unicode_dir, "auxiliary", "GraphemeBreakProperty.txt")):
        for c in range(first, last + 1):
            value[c] = PROPERTIES.index(name)
    for first, last, _ in ranges_of(os.path.join(unicode_dir, "emoji", "emoji-data.txt"), "Extended_Pictographic"):
        for c in range(first, last + 1):
            if value[c] != 0:
                sys.exit("U+%04X is Extended_Pictographic and %s" % (c, PROPERTIES[value[c]]))
            value[c] = PROPERTIES.index("Extended_Pictographic")
    conjunct = {}
    for first, last, name in conjunct_ranges(unicode_dir):
        for c in range(first, last + 1):
            conjunct[c] = name
    joiners = {c for c, v in enumerate(value) if PROPERTIES[v] == "ZWJ"}
    for c in sorted(set(conjunct) | joiners):
        made = [made for incb, refined, made in CONJUNCT_REFINEMENTS
                if conjunct.get(c) == incb and PROPERTIES[value[c]] == refined]
        if not made:
            sys.exit("U+%04X is InCB %s and %s" % (c, conjunct.get(c, "None"), PROPERTIES[value[c]]))
        value[c] = PROPERTIES.index(made[0])
    for c in range(HANGUL_FIRST, HANGUL_LAST + 1):
        value[c] = PROPERTIES.index("Hangul_Syllable")
    return value


def runs(values):
    """(start, value) where each run of equal values starts."""
    found = []
    for c, v in enumerate(values):
        if not found or found[-1][1] != v:
            found.append((c, v))
    return found


def unicode_data(unicode_dir):
    """Each code point's canonical combining class and canonical mapping."""
    classes = [0] * (LAST_CODE_POINT + 1)
    mappings = {}
    for fields in data_lines(os.path.join(unicode_dir, "UnicodeData.txt")):
        c = int(fields[0], 16)
        name = fields[1]
        if name.endswith(", Last>"):
            continue  # ranges (ideographs, Hangul, private use) have class 0 and no mapping
        classes[c] = int(fields[3])
        if fields[5] and not fields[5].startswith("<"):
            mappings[c] = [int(p, 16) for p in fields[5].split()]
    return classes, mappings


# characters/unicode_tables.h's layout: what a block holds at most, and the heads of a mapping's
# record.
BLOCK_RECORDS = 32
SKIP_HEAD, LONG_SKIP_HEAD, SINGLE_HEAD = 0x60, 0x7F, 0x80
# characters/unicode_properties.cpp answers Latin-1's break properties by rule: the grapheme runs
# start after it.
LATIN1_END = 0x100


def number(n):
    """The bytes of a number: 7 bits a byte, low bits first, the top bit set but in the last."""
    out = []
    while n >= 0x80:
        out.append(n & 0x7F | 0x80)
        n >>= 7
    return out + [n]


def zigzag(n):
    return 2 * n if n >= 0 else -2 * n - 1


class Blocks:
    """Records in bytes, with the start of a block (code point and byte offset) each
    BLOCK_RECORDS records."""

    def __init__(self):
        self.bytes, self.starts, self.records = [], [], 0

    def starts_block(self):
        return self.records % BLOCK_RECORDS == 0

    def add(self, code_point, record):
        if self.starts_block():
            self.starts.append((code_point, len(self.bytes)))
        self.bytes += record
        self.records += 1

    def offset_bits(self):
        bits = max(offset for _, offset in self.starts).bit_length() or 1
        if self.starts[-1][0] >> (32 - bits):
            sys.exit("a block's start does not fit 32 bits")
        return bits

    def packed_starts(self):
        return [c << self.offset_bits() | offset for c, offset in self.starts]


def run_blocks(values, first, value_bits):
    """The runs of values from the first code point at or after `first` whose value is not 0
    (before it, every value is 0 or answered by rule)."""
    first = next(c for c in range(first, len(values)) if values[c])
    starts = runs(values[first:]) + [(LAST_CODE_POINT + 1 - first, None)]
    blocks = Blocks()
    for (start, value), (end, _) in zip(starts, starts[1:]):
        if value >> value_bits:
            sys.exit("a run's value does not fit %d bits" % value_bits)
        length = end - start
        short = length if length < 1 << (8 - value_bits) else 0
        blocks.add(first + start, [short << value_bits | value] + (number(length) if not short else []))
    return blocks


def skip_record(skipped):
    """The record that passes over code points without a mapping."""
    if skipped <= LONG_SKIP_HEAD - SKIP_HEAD:
        return [SKIP_HEAD + skipped - 1]
    return [LONG_SKIP_HEAD] + number(skipped)


def mapping_record(mapping, difference, seconds):
    """A mapping's record, its first given as the zigzagged difference from the first before."""
    if len(mapping) == 2:
        return [seconds.index(mapping[1])] + number(difference)
    if difference < 0x40:
        return [SINGLE_HEAD | difference]
    return [SINGLE_HEAD | 0x40 | difference & 0x3F] + number(difference >> 6)


def mapping_blocks(mappings, seconds):
    """A record for each code point with a mapping; a block starts with one, never a skip."""
    blocks = Blocks()
    previous = previous_first = None
    for c in sorted(mappings):
        if blocks.starts_block():
            previous_first = c
        elif c > previous + 1:
            blocks.bytes += skip_record(c - previous - 1)
        blocks.add(c, mapping_record(mappings[c], zigzag(mappings[c][0] - previous_first), seconds))
        previous, previous_first = c, mappings[c][0]
    return blocks


def array(kind, name, values, per_line, width):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join("0x%0*X" % (width, v) for v in values[i:i + per_line]) + ",")
    return "const %s %s[] = {\n%s\n};\n" % (kind, name, "\n".join(lines))


def blocks_arrays(name, blocks):
    return [array("uint8_t", name, blocks.bytes, 16, 2),
            array("uint32_t", name + "_STARTS", blocks.packed_starts(), 8, 8)]


def blocks_fields(name, blocks, indent):
    """The fields of a PackedBlocks, on two lines: the second indented to the first's brace."""
    return "{%s, sizeof %s,\n%s%s_STARTS, sizeof %s_STARTS / sizeof *%s_STARTS, %d}" % (
        name, name, " " * (indent + 1), name, name, name, blocks.offset_bits())


def generate(unicode_dir):
    properties = grapheme_properties(unicode_dir)
    if max(properties[LATIN1_END:]) >= 1 << 4:
        sys.exit("a property answered by rule is in the tables")
    grapheme = run_blocks(properties, LATIN1_END, 4)
    classes, mappings = unicode_data(unicode_dir)
    class_values = sorted(set(classes))
    combining = run_blocks([class_values.index(v) for v in classes], 0, 6)

    # A mapping's second is one of a few dozen marks and the like, all in the BMP or plane 1:
    # 16 bits, with plane 1's last.
    seconds = sorted({m[1] for m in mappings.values() if len(m) == 2})
    if len(seconds) > SKIP_HEAD or seconds[-1] >> 17:
        sys.exit("the second code points do not fit: %d, up to U+%04X" % (len(seconds), seconds[-1]))
    plane_1_seconds = sum(1 for c in seconds if c <= 0xFFFF)
    decompositions = mapping_blocks(mappings, seconds)

    out = ["// Generated by scripts/unicode_tables.py from the Unicode Character Database %s" % version_of(unicode_dir),
           "// (Debian's unicode-data, scripts/fetch-unicode-data.sh): do not edit; run the script again.",
           "// characters/unicode_tables.h gives the records' layout.",
           "// clang-format off",
           '#include "characters/unicode_tables.h"',
           "",
           "namespace chars {",
           "",
           "// Grapheme break properties from U+%04X, a run a record: length << 4 | property." % grapheme.starts[0][0],
           *blocks_arrays("GRAPHEME_RUNS", grapheme),
           "// Canonical combining classes from U+%04X, a run a record: length << 6 | the class's index." %
           combining.starts[0][0],
           *blocks_arrays("COMBINING_RUNS", combining),
           array("uint8_t", "COMBINING_CLASSES", class_values, 16, 2),
           "// Canonical mappings, a record a code point from U+%04X: a mapping of two, a mapping of" %
           decompositions.starts[0][0],
           "// one, or code points without a mapping skipped.",
           *blocks_arrays("MAPPINGS", decompositions),
           "// The second code points of the mappings of two, plane 1's last (their low 16 bits).",
           array("uint16_t", "MAPPING_SECONDS", [c & 0xFFFF for c in seconds], 12, 4),
           "const UnicodeTables UNICODE_TABLES = {",
           "    {%s, 4}," % blocks_fields("GRAPHEME_RUNS", grapheme, 5),
           "    {%s, 6}," % blocks_fields("COMBINING_RUNS", combining, 5),
           "    COMBINING_CLASSES,",
           "    %s," % blocks_fields("MAPPINGS", decompositions, 4),
           "    MAPPING_SECONDS, %d," % plane_1_seconds,
           "};",
           "",
           "}  // namespace chars",
           ""]
    return "\n".join(out)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    unicode_dir = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "characters",
                                                                   "unicode_tables.cpp")
    text = generate(unicode_dir)
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
