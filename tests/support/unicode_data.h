// Unicode's own conformance and property files, of the tables' version, as tests/data
// commits them and the build unpacks them (MOLVEX_UNICODE_DIR): the tests of segmentation
// and normalisation read every line.
#ifndef MOLVEX_TESTS_SUPPORT_UNICODE_DATA_H
#define MOLVEX_TESTS_SUPPORT_UNICODE_DATA_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The code points of a field of hexadecimal numbers (1E0A 0323), skipping other tokens.
inline std::u32string code_points_of(const std::string &field)
{
    std::u32string points;
    std::istringstream words(field);
    for (std::string word; words >> word;)
        if (word.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
            points += (char32_t)std::stoul(word, nullptr, 16);
    return points;
}

// The lines of a data file, comments and blank lines left out, each with its line number.
struct DataLine {
    unsigned number;
    std::string text;
};

inline std::vector<DataLine> data_lines(const std::string &path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << path << " is missing: the build unpacks it from tests/data/unicode";
    std::vector<DataLine> lines;
    unsigned number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::string text = line.substr(0, line.find('#'));
        if (text.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(DataLine{number, text});
    }
    return lines;
}

#endif
