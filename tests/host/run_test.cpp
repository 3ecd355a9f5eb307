// A whole run on the host layer, on a window and a keyboard the test makes: where the
// prompt parks, a device that hangs up or does not open, and any character as an option.
#include <string>

#include <gtest/gtest.h>

#include "host/run.h"
#include "tests/support/host_devices.h"

namespace {

using namespace host_devices;

TEST(HostRun, PromptParksWhereItIsToldWhateverTheWindow)
{
    FrontEnd front_end(150, 120, 149);
    type(front_end.keyboard, 'a');
    type(front_end.keyboard, 'n');
    EXPECT_EQ(run(front_end, U" 140 7 yn"), 2);
    EXPECT_EQ(front_end.window.cursor_row, 140u);
    EXPECT_EQ(front_end.window.cursor_col, 7u);
}

TEST(HostRun, AHangUpEndsThePromptWithTheDevicePutBack)
{
    FrontEnd front_end(25, 80, 0);
    type(front_end.keyboard, 'q');  // then the script runs out: the device hangs up
    EXPECT_EQ(run(front_end, U" 5 5 yn"), 129);
    EXPECT_EQ(front_end.restores, 1u);
}

TEST(HostRun, ADeviceThatDoesNotOpenIsPutBackAndFails)
{
    FrontEnd front_end(25, 80, 0);
    front_end.opens = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(front_end, U" 5 5 yn"), host::FAILURE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "test: cannot open\n");
    EXPECT_EQ(front_end.restores, 1u);
}

// Any character is one key and one position, in any script; one not listed, of code
// page 437 or not, matches nothing.
TEST(HostRun, AnyCharacterIsAnOption)
{
    struct Case {
        const char32_t *list;
        std::u32string typed;
        int position;
    };
    for (const Case &c : {
             Case{U"\u0434\u043d", U"\u0436\u043d", 2},                  // дн: ж, then н
             Case{U"\u03b1\u03b2\u03b3", U"\u00df\u03b2", 2},            // αβγ: ß (E1h in 437, as β would be), then β
             Case{U"\u65e5\u672c\u8a9e", U"\u8a9e", 3},                  // 日本語
             Case{U"\U0001F44D\U0001F44E", U"\U0001F600\U0001F44E", 2},  // 👍👎: 😀, then 👎
             Case{U"x\u00e0", U"\u00e0", 2},                             // à keeps its byte, 85h
         }) {
        FrontEnd front_end(25, 80, 0);
        for (char32_t typed : c.typed)
            type(front_end.keyboard, typed);
        EXPECT_EQ(run(front_end, std::u32string(U" 5 5 ") + c.list), c.position);
    }
}

}  // namespace
