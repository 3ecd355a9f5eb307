// The Windows console's key records under code page 866, from glibc's iconv as the
// console's stand-in. iconv's modules come with the host's C library alone: a build for
// another CPU leaves this file out.
#include <string>

#include <gtest/gtest.h>

#include "tests/windows/key_records_test.h"

namespace {

using namespace key_records_test;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, ConsoleRecords, testing::Values(
    // A listed character is its byte in the console's code page, where it has one; any
    // other character matches nothing, whatever its byte.
    RecordCase{.name = "ListedCyrillicIn866", .record = key('L', u'\u0434', 0, 0x26), .pair = 0x00A4, .code_page = 866, .command_line = U" 1 1 \u0434"},
    RecordCase{.name = "CyrillicNotListed", .record = key('L', u'\u0434', 0, 0x26), .pair = 0x0000, .code_page = 866}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
