// The tables' answers held to the data files they come from, for every code point: the
// conformance tests read only the code points their lines hold, and a fault of the tables'
// packing can lie anywhere.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/unicode_properties.h"
#include "tests/support/unicode_data.h"

namespace {

using P = chars::GraphemeProperty;

const uint32_t CODE_POINTS = 0x110000;

std::string hex(uint32_t c)
{
    char text[16];
    snprintf(text, sizeof text, "U+%04X", (unsigned)c);
    return text;
}

std::string hex(const std::u32string &points)
{
    std::string text = "(";
    for (char32_t c : points)
        text += (text.size() > 1 ? " " : "") + hex(c);
    return text + ")";
}

std::string trimmed(const std::string &text)
{
    size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The first `count` fields of a data line, split at its semicolons and trimmed.
std::vector<std::string> fields_of(const std::string &text, size_t count)
{
    std::vector<std::string> fields;
    for (size_t start = 0; fields.size() < count && start <= text.size();) {
        size_t end = std::min(text.find(';', start), text.size());
        fields.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    fields.resize(count);
    return fields;
}

// The first and last code point of a field such as "0600..0605" or "00AD".
std::pair<uint32_t, uint32_t> range_of(const std::string &field)
{
    size_t dots = field.find("..");
    uint32_t first = (uint32_t)std::stoul(field.substr(0, dots), nullptr, 16);
    return {first, dots == std::string::npos ? first : (uint32_t)std::stoul(field.substr(dots + 2), nullptr, 16)};
}

// Each code point's break property, as the two files give it.
std::vector<P> properties_from_the_data()
{
    const std::map<std::string, P> names = {
        {"CR", P::CR},
        {"LF", P::LF},
        {"Control", P::Control},
        {"Extend", P::Extend},
        {"ZWJ", P::ZWJ},
        {"Regional_Indicator", P::RegionalIndicator},
        {"Prepend", P::Prepend},
        {"SpacingMark", P::SpacingMark},
        {"L", P::L},
        {"V", P::V},
        {"T", P::T},
        {"LV", P::LV},
        {"LVT", P::LVT},
    };
    std::vector<P> properties(CODE_POINTS, P::Other);
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/auxiliary/GraphemeBreakProperty.txt")) {
        std::vector<std::string> fields = fields_of(line.text, 2);
        auto [first, last] = range_of(fields[0]);
        for (uint32_t c = first; c <= last; ++c)
            properties[c] = names.at(fields[1]);
    }
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/emoji/emoji-data.txt")) {
        std::vector<std::string> fields = fields_of(line.text, 2);
        if (fields[1] != "Extended_Pictographic")
            continue;
        auto [first, last] = range_of(fields[0]);
        for (uint32_t c = first; c <= last; ++c)
            properties[c] = P::ExtendedPictographic;
    }
    // Indic_Conjunct_Break, where it refines the break property (GB9c's consonants, linkers
    // and the marks between them).
    const std::map<std::pair<std::string, P>, P> conjunct = {
        {{"Consonant", P::Other}, P::ConjunctConsonant},
        {{"Linker", P::Extend}, P::ConjunctLinker},
        {{"Extend", P::Extend}, P::ConjunctExtend},
        {{"Extend", P::ZWJ}, P::ZWJ},
    };
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/DerivedCoreProperties.txt")) {
        std::vector<std::string> fields = fields_of(line.text, 3);
        if (fields[1] != "InCB")
            continue;
        auto [first, last] = range_of(fields[0]);
        for (uint32_t c = first; c <= last; ++c)
            properties[c] = conjunct.at({fields[2], properties[c]});
    }
    return properties;
}

// What UnicodeData.txt gives each code point: its combining class and canonical mapping.
// The ranges it gives by their first and last lines (ideographs, Hangul, private use) have
// class 0 and no mapping, as code points without a line have.
struct UnicodeData {
    std::vector<uint8_t> classes = std::vector<uint8_t>(CODE_POINTS);
    std::map<uint32_t, std::u32string> mappings;
};

UnicodeData unicode_data()
{
    UnicodeData data;
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/UnicodeData.txt")) {
        std::vector<std::string> fields = fields_of(line.text, 6);
        uint32_t c = (uint32_t)std::stoul(fields[0], nullptr, 16);
        data.classes[c] = (uint8_t)std::stoi(fields[3]);
        if (!fields[5].empty() && fields[5][0] != '<')
            data.mappings[c] = code_points_of(fields[5]);
    }
    return data;
}

// A mapping's code points, to compare with the data's.
std::u32string points_of(const chars::CanonicalMapping &mapping)
{
    const char32_t points[] = {(char32_t)mapping.first, (char32_t)mapping.second};
    return std::u32string(points, mapping.length);
}

// The loops compare first and assert only on a difference: 1,114,112 code points each, in
// test code built without optimization and, for the s390x build, run under qemu.
TEST(UnicodeProperties, EveryCodePointHasItsBreakProperty)
{
    std::vector<P> properties = properties_from_the_data();
    for (uint32_t c = 0; c < CODE_POINTS; ++c)
        if (chars::grapheme_property(c) != properties[c])
            FAIL() << hex(c) << ": " << (int)chars::grapheme_property(c) << ", the data " << (int)properties[c];
}

TEST(UnicodeProperties, EveryCodePointHasItsCombiningClass)
{
    UnicodeData data = unicode_data();
    for (uint32_t c = 0; c < CODE_POINTS; ++c)
        if (chars::combining_class(c) != data.classes[c])
            FAIL() << hex(c) << ": " << (int)chars::combining_class(c) << ", the data " << (int)data.classes[c];
}

TEST(UnicodeProperties, EveryCodePointHasItsCanonicalMapping)
{
    UnicodeData data = unicode_data();
    const std::u32string none;
    auto listed = data.mappings.begin();  // the next code point the data maps, in order
    for (uint32_t c = 0; c < CODE_POINTS; ++c) {
        bool is_listed = listed != data.mappings.end() && listed->first == c;
        const std::u32string &expected = is_listed ? listed->second : none;
        std::u32string found = points_of(chars::canonical_mapping(c));
        if (found != expected)
            FAIL() << hex(c) << ": " << hex(found) << ", the data " << hex(expected);
        if (is_listed)
            ++listed;
    }
}

TEST(UnicodeProperties, WhatIsNoCodePointHasNone)
{
    for (uint32_t c : {0x110000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(chars::grapheme_property(c), P::Other) << c;
        EXPECT_EQ(chars::combining_class(c), 0) << c;
        EXPECT_EQ(chars::canonical_mapping(c).length, 0u) << c;
    }
}

}  // namespace
