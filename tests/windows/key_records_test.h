// The Windows console's key records, with what their cases share: the fixture and its test
// are in key_records_test.cpp, with the cases over code page 437, and those over a code page
// from glibc's iconv, as the console's stand-in, in key_records_iconv_test.cpp.
#ifndef MOLVEX_TESTS_WINDOWS_KEY_RECORDS_TEST_H
#define MOLVEX_TESTS_WINDOWS_KEY_RECORDS_TEST_H

#include <gtest/gtest.h>

#include "windows/key_records.h"

namespace key_records_test {

using win::KeyRecord;
namespace vk = win::vk;
namespace state = win::state;

inline constexpr int NOTHING = -1;

struct RecordCase {
    const char *name;
    KeyRecord record;
    int pair;  // NOTHING: the record is no keystroke
    unsigned code_page = 437;
    const char32_t *command_line = U" 1 1 yn";
};

inline KeyRecord key(uint16_t virtual_key, char16_t character = 0, uint32_t control_state = 0, uint16_t scan = 0)
{
    return KeyRecord{true, virtual_key, scan, character, control_state};
}

inline KeyRecord released(KeyRecord record)
{
    record.key_down = false;
    return record;
}

class ConsoleRecords : public testing::TestWithParam<RecordCase> {};

}  // namespace key_records_test

#endif
