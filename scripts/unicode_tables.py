#!/usr/bin/env python3
"""Writes the constant tables behind characters/graphemes.cpp and characters/normalisation.cpp
from the Unicode Character Database of the pinned version, as scripts/fetch-unicode-data.sh
fetches it (Debian's unicode-data package of that version): unicode_tables.cpp, and beside it
unicode_tables_layout.h, the values and record heads they are written in, from the one
description of them below.

Usage: scripts/unicode_tables.py UNICODE_DIR [OUT_DIR]
(UNICODE_DIR: DIR/usr/share/unicode after scripts/fetch-unicode-data.sh DIR; OUT_DIR:
characters/)

The tables are packed for size, as MOLVEX.EXE carries them (characters/unicode_tables.h tells
the layout): runs and mappings as records of a byte or a few, in blocks that a lookup finds by
halves and decodes alone, no table built at start-up. Hangul syllables are left to the
algorithms that make them, in segmentation and in decomposition alike."""
import os
import re
import sys

# The break properties, in the order of GraphemeProperty (which is their names without the
# underscores), each with what the enum says of it: those the tables hold first, in
# GRAPHEME_VALUE_BITS, then those answered by rule (CR and LF are in Latin-1, LV and LVT Hangul
# syllables).
GRAPHEME_PROPERTIES = [
    ("Other", ""),
    ("Control", ""),
    ("Extend", ""),
    ("ZWJ", "which is InCB Extend as well"),
    ("Regional_Indicator", ""),
    ("Prepend", ""),
    ("SpacingMark", ""),
    ("L", ""),
    ("V", ""),
    ("T", ""),
    ("Extended_Pictographic", ""),
    ("Conjunct_Consonant", "Other, InCB Consonant: a letter that a virama joins to the one before"),
    ("Conjunct_Extend", "Extend, InCB Extend: a mark within a conjunct"),
    ("Conjunct_Linker", "Extend, InCB Linker: the virama that joins two consonants"),
    ("Hangul_Syllable", ""),
    ("CR", ""),
    ("LF", ""),
    ("LV", ""),
    ("LVT", ""),
]
PROPERTY_NAMES = [name for name, _ in GRAPHEME_PROPERTIES]
# The tables hold the properties before CR; the reader answers CR and those after it by rule.
TABLE_PROPERTY_COUNT = PROPERTY_NAMES.index("CR")
GRAPHEME_VALUE_BITS = 4
# A run of combining classes holds the index of its class among those there are, in these bits.
COMBINING_VALUE_BITS = 6
# The most records in a block: what a lookup decodes after its search, at most. A lookup
# comes a few times a key, and a record decodes in a few instructions; a block's start takes 4
# bytes of MOLVEX.EXE: 256 records rather than 32 leave the tables 480 bytes smaller.
BLOCK_RECORDS = 256

# What the reader needs to know of the layout besides the property values, as
# unicode_tables_layout.h declares it: (type, name, how the value is written, value, what it
# is, or ""). The heads are those of a canonical mapping's record, which
# characters/unicode_tables.h tells.
LAYOUT_CONSTANTS = [
    ("uint32_t", "LATIN1_END", "0x%X", 0x100,
     "Below it, the reader answers the break properties by rule: the grapheme runs start after it."),
    ("uint8_t", "PAIR_HEAD", "0x%X", 0x40,
     "The heads of a canonical mapping's record: a near mapping of two below PAIR_HEAD, a mapping\n"
     "of two from it, code points without one skipped from SKIP_HEAD, their count after\n"
     "LONG_SKIP_HEAD, a mapping of one from SINGLE_HEAD."),
    ("uint8_t", "SKIP_HEAD", "0x%X", 0xA0, ""),
    ("uint8_t", "LONG_SKIP_HEAD", "0x%X", 0xBF, ""),
    ("uint8_t", "SINGLE_HEAD", "0x%X", 0xC0, ""),
    ("unsigned", "NEAR_STEP_BITS", "%d", 2,
     "A near mapping's head holds the index of its second, one of the first mapping_seconds,\n"
     "above the step from the first of the mapping two records before, in these bits."),
    ("unsigned", "SINGLE_LOW_BITS", "%d", 5,
     "A mapping of one's head holds its difference's low bits, and the bit above them is set\n"
     "where the rest follows as a number."),
]


def layout(name):
    return next(value for _, constant, _, value, _ in LAYOUT_CONSTANTS if constant == name)


LATIN1_END = layout("LATIN1_END")
PAIR_HEAD = layout("PAIR_HEAD")
SKIP_HEAD = layout("SKIP_HEAD")
LONG_SKIP_HEAD = layout("LONG_SKIP_HEAD")
SINGLE_HEAD = layout("SINGLE_HEAD")
SINGLE_LOW_BITS = layout("SINGLE_LOW_BITS")
SINGLE_GOES_ON = 1 << SINGLE_LOW_BITS
NEAR_STEP_BITS = layout("NEAR_STEP_BITS")
# The seconds a near mapping can name: the first of mapping_seconds.
NEAR_SECONDS = PAIR_HEAD >> NEAR_STEP_BITS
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
            value[c] = PROPERTY_NAMES.index(name)
    for first, last, _ in ranges_of(os.path.join(unicode_dir, "emoji", "emoji-data.txt"), "Extended_Pictographic"):
        for c in range(first, last + 1):
            if value[c] != 0:
                sys.exit("U+%04X is Extended_Pictographic and %s" % (c, PROPERTY_NAMES[value[c]]))
            value[c] = PROPERTY_NAMES.index("Extended_Pictographic")
    conjunct = {}
    for first, last, name in conjunct_ranges(unicode_dir):
        for c in range(first, last + 1):
            conjunct[c] = name
    joiners = {c for c, v in enumerate(value) if PROPERTY_NAMES[v] == "ZWJ"}
    for c in sorted(set(conjunct) | joiners):
        made = [made for incb, refined, made in CONJUNCT_REFINEMENTS
                if conjunct.get(c) == incb and PROPERTY_NAMES[value[c]] == refined]
        if not made:
            sys.exit("U+%04X is InCB %s and %s" % (c, conjunct.get(c, "None"), PROPERTY_NAMES[value[c]]))
        value[c] = PROPERTY_NAMES.index(made[0])
    for c in range(HANGUL_FIRST, HANGUL_LAST + 1):
        value[c] = PROPERTY_NAMES.index("Hangul_Syllable")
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

    def __init__(self, value_bits=None):
        self.bytes, self.starts, self.records = [], [], 0
        self.value_bits = value_bits  # for runs: the bits of a value in a record's head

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
    blocks = Blocks(value_bits)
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


def mapping_record(mapping, firsts_before, seconds):
    """A mapping's record, its first given by the firsts of the two records before it: a
    small step from the one two before (where a letter's cases take turns: A with a mark, a
    with it, B with one ...), or the zigzagged difference from the one just before."""
    difference = zigzag(mapping[0] - firsts_before[-1])
    if len(mapping) == 2:
        second = seconds.index(mapping[1])
        step = mapping[0] - firsts_before[-2]
        if second < NEAR_SECONDS and 0 <= step < 1 << NEAR_STEP_BITS:
            return [second << NEAR_STEP_BITS | step]
        return [PAIR_HEAD + second] + number(difference)
    if difference < SINGLE_GOES_ON:
        return [SINGLE_HEAD | difference]
    return [SINGLE_HEAD | SINGLE_GOES_ON | difference & (SINGLE_GOES_ON - 1)] + number(difference >> SINGLE_LOW_BITS)


def mapping_blocks(mappings, seconds):
    """A record for each code point with a mapping; a block starts with one, never a skip,
    and the firsts before its first record are taken to be that record's code point."""
    blocks = Blocks()
    previous = None
    firsts_before = []
    for c in sorted(mappings):
        if blocks.starts_block():
            firsts_before = [c, c]
        elif c > previous + 1:
            blocks.bytes += skip_record(c - previous - 1)
        blocks.add(c, mapping_record(mappings[c], firsts_before, seconds))
        previous, firsts_before = c, [firsts_before[-1], mappings[c][0]]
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
    """The designated fields of a PackedBlocks, a line each."""
    fields = [("bytes", name), ("starts", name + "_STARTS"), ("size", "sizeof " + name),
              ("block_count", "sizeof %s_STARTS / sizeof *%s_STARTS" % (name, name)),
              ("offset_bits", blocks.offset_bits())]
    return ["%s.%s = %s," % (" " * indent, field, value) for field, value in fields]


def run_table_fields(field, name, blocks):
    """A RunTable's designated fields, with its blocks'."""
    return ["    .%s = {" % field,
            "        .blocks = {",
            *blocks_fields(name, blocks, 12),
            "        },",
            "        .value_bits = %d," % blocks.value_bits,
            "    },"]


def generated_by(version, what):
    return ["// Generated by scripts/unicode_tables.py from the Unicode Character Database %s" % version,
            "// (Debian's unicode-data, scripts/fetch-unicode-data.sh): do not edit; run the script again.",
            "// " + what,
            "// clang-format off"]


def tables_source(version, grapheme, combining, class_values, decompositions, seconds, plane_1_start):
    """unicode_tables.cpp: the tables."""
    return [*generated_by(version, "characters/unicode_tables.h gives the records' layout."),
            '#include "characters/unicode_tables.h"',
            "",
            "namespace chars {",
            "",
            "// Grapheme break properties from U+%04X, a run a record: length << %d | property." %
            (grapheme.starts[0][0], grapheme.value_bits),
            *blocks_arrays("GRAPHEME_RUNS", grapheme),
            "// Canonical combining classes from U+%04X, a run a record: length << %d | the class's index." %
            (combining.starts[0][0], combining.value_bits),
            *blocks_arrays("COMBINING_RUNS", combining),
            array("uint8_t", "COMBINING_CLASSES", class_values, 16, 2),
            "// Canonical mappings, a record a code point from U+%04X: a mapping of two, a mapping of" %
            decompositions.starts[0][0],
            "// one, or code points without a mapping skipped.",
            *blocks_arrays("MAPPINGS", decompositions),
            "// The second code points of the mappings of two: the %d a near mapping names, then the" % NEAR_SECONDS,
            "// rest, plane 1's last (their low 16 bits).",
            array("uint16_t", "MAPPING_SECONDS", [c & 0xFFFF for c in seconds], 12, 4),
            "const UnicodeTables UNICODE_TABLES = {",
            *run_table_fields("grapheme_runs", "GRAPHEME_RUNS", grapheme),
            *run_table_fields("combining_runs", "COMBINING_RUNS", combining),
            "    .combining_classes = COMBINING_CLASSES,",
            "    .mappings = {",
            *blocks_fields("MAPPINGS", decompositions, 8),
            "    },",
            "    .mapping_seconds = MAPPING_SECONDS,",
            "    .plane_1_start = %d," % plane_1_start,
            "};",
            "",
            "}  // namespace chars",
            ""]


def aligned_comments(lines):
    """Lines of code with their comments, indented; the comments of lines in a row aligned."""
    out, run = [], []
    for code, note in lines + [("", "")]:
        if note:
            run.append((code, note))
            continue
        width = max((len(c) for c, _ in run), default=0)
        out += ["    %-*s  // %s" % (width, c, n) for c, n in run]
        run = []
        if code:
            out.append("    " + code)
    return out


def layout_header(version):
    """unicode_tables_layout.h: the values and the record heads the tables are written in."""
    enum = aligned_comments([(name.replace("_", "") + ",", note) for name, note in GRAPHEME_PROPERTIES])
    constants = []
    for kind, name, form, value, note in LAYOUT_CONSTANTS:
        constants += ["// " + line for line in note.split("\n")] if note else []
        constants.append("const %s %s = %s;" % (kind, name, form % value))
    return [*generated_by(version, "The values and record heads of characters/unicode_tables.cpp's tables."),
            "#ifndef MOLVEX_CHARACTERS_UNICODE_TABLES_LAYOUT_H",
            "#define MOLVEX_CHARACTERS_UNICODE_TABLES_LAYOUT_H",
            "",
            "#include <stdint.h>",
            "",
            "namespace chars {",
            "",
            "// Grapheme_Cluster_Break values, Extended_Pictographic (which no code point with another",
            "// value has), Indic_Conjunct_Break where it refines them, and the Hangul syllables, whose LV",
            "// or LVT follows from the code point. The tables hold the values before CR, in %d bits; CR" %
            GRAPHEME_VALUE_BITS,
            "// and LF are Latin-1's, which the reader answers by rule, and LV and LVT Hangul syllables'.",
            "enum class GraphemeProperty : uint8_t {",
            *enum,
            "};",
            "",
            *constants,
            "",
            "// A block of the tables holds at most %d records: what a lookup decodes after its search." %
            BLOCK_RECORDS,
            "",
            "}  // namespace chars",
            "",
            "#endif",
            ""]


def mapping_seconds(mappings):
    """The second code points of the mappings of two: first the NEAR_SECONDS most used of the
    BMP (the marks most letters take), then the rest of the BMP's and plane 1's, each in
    code point order."""
    uses = {}
    for m in mappings.values():
        if len(m) == 2:
            uses[m[1]] = uses.get(m[1], 0) + 1
    near = sorted(sorted((c for c in uses if c <= 0xFFFF), key=lambda c: (-uses[c], c))[:NEAR_SECONDS])
    return near + sorted(c for c in uses if c not in near)


def generate(unicode_dir):
    """The generated files' names and texts."""
    properties = grapheme_properties(unicode_dir)
    if max(properties[LATIN1_END:]) >= TABLE_PROPERTY_COUNT:
        sys.exit("a property answered by rule is in the tables")
    grapheme = run_blocks(properties, LATIN1_END, GRAPHEME_VALUE_BITS)
    classes, mappings = unicode_data(unicode_dir)
    class_values = sorted(set(classes))
    combining = run_blocks([class_values.index(v) for v in classes], 0, COMBINING_VALUE_BITS)

    # A mapping's second is one of a few dozen marks and the like, all in the BMP or plane 1:
    # 16 bits, with plane 1's last, from the index plane_1_start on.
    seconds = mapping_seconds(mappings)
    if len(seconds) > SKIP_HEAD - PAIR_HEAD or max(seconds) >> 17:
        sys.exit("the second code points do not fit: %d, up to U+%04X" % (len(seconds), max(seconds)))
    plane_1_start = sum(1 for c in seconds if c <= 0xFFFF)
    decompositions = mapping_blocks(mappings, seconds)

    version = version_of(unicode_dir)
    return {"unicode_tables.cpp": tables_source(version, grapheme, combining, class_values, decompositions, seconds,
                                                plane_1_start),
            "unicode_tables_layout.h": layout_header(version)}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    unicode_dir = sys.argv[1]
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "characters")
    for name, lines in generate(unicode_dir).items():
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as out:
            out.write("\n".join(lines))


if __name__ == "__main__":
    main()
