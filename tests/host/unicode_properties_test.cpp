// The tables' answers held to the data files they come from, for every code point: the
// conformance tests read only the code points their lines hold, and a fault of the tables'
// packing can lie anywhere.
#include <stdint.h>
#include <stdio.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/unicode_properties.h"
#include "tests/support/unicode_data.h"

namespace {

using P = host::GraphemeProperty;

const uint32_t CODE_POINTS = 0x110000;

std::string hex(uint32_t c)
{
    char text[16];
    snprintf(text, sizeof text, "U+%04X", (unsigned)c);
    return text;
}

// The fields of a data line, split at its semicolons and trimmed.
std::vector<std::string> fields_of(const std::string &text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end;; start = end + 1) {
        end = text.find(';', start);
        std::string field = text.substr(start, end == std::string::npos ? end : end - start);
        size_t first = field.find_first_not_of(" \t"), last = field.find_last_not_of(" \t");
        fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
        if (end == std::string::npos)
            return fields;
    }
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
    const std::map<std::string, P> names = {{"CR", P::CR},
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
                                            {"LVT", P::LVT}};
    std::vector<P> properties(CODE_POINTS, P::Other);
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/auxiliary/GraphemeBreakProperty.txt")) {
        std::vector<std::string> fields = fields_of(line.text);
        auto [first, last] = range_of(fields[0]);
        for (uint32_t c = first; c <= last; ++c)
            properties[c] = names.at(fields[1]);
    }
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/emoji/emoji-data.txt")) {
        std::vector<std::string> fields = fields_of(line.text);
        if (fields[1] != "Extended_Pictographic")
            continue;
        auto [first, last] = range_of(fields[0]);
        for (uint32_t c = first; c <= last; ++c)
            properties[c] = P::ExtendedPictographic;
    }
    return properties;
}

// UnicodeData.txt's lines by code point; the ranges it gives by their first and last lines
// (ideographs, Hangul, private use) have class 0 and no mapping, as a missing line has.
std::vector<std::vector<std::string>> unicode_data()
{
    std::vector<std::vector<std::string>> lines(CODE_POINTS);
    for (const DataLine &line : data_lines(MOLVEX_UNICODE_DIR "/UnicodeData.txt")) {
        std::vector<std::string> fields = fields_of(line.text);
        lines[std::stoul(fields[0], nullptr, 16)] = fields;
    }
    return lines;
}

TEST(UnicodeProperties, EveryCodePointHasItsBreakProperty)
{
    std::vector<P> properties = properties_from_the_data();
    for (uint32_t c = 0; c < CODE_POINTS; ++c)
        ASSERT_EQ((int)host::grapheme_property(c), (int)properties[c]) << hex(c);
}

TEST(UnicodeProperties, EveryCodePointHasItsCombiningClass)
{
    std::vector<std::vector<std::string>> data = unicode_data();
    for (uint32_t c = 0; c < CODE_POINTS; ++c) {
        int expected = data[c].empty() ? 0 : std::stoi(data[c][3]);
        ASSERT_EQ(host::combining_class(c), expected) << hex(c);
    }
}

TEST(UnicodeProperties, EveryCodePointHasItsCanonicalMapping)
{
    std::vector<std::vector<std::string>> data = unicode_data();
    for (uint32_t c = 0; c < CODE_POINTS; ++c) {
        std::u32string expected;
        if (!data[c].empty() && !data[c][5].empty() && data[c][5][0] != '<')
            expected = code_points_of(data[c][5]);
        host::CanonicalMapping mapping = host::canonical_mapping(c);
        std::u32string found;
        if (mapping.length >= 1)
            found += (char32_t)mapping.first;
        if (mapping.length == 2)
            found += (char32_t)mapping.second;
        ASSERT_EQ(found, expected) << hex(c);
    }
}

TEST(UnicodeProperties, WhatIsNoCodePointHasNone)
{
    for (uint32_t c : {0x110000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(host::grapheme_property(c), P::Other) << c;
        EXPECT_EQ(host::combining_class(c), 0) << c;
        EXPECT_EQ(host::canonical_mapping(c).length, 0u) << c;
    }
}

}  // namespace
