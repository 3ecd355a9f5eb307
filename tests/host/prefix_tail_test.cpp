// The command tail a front end hands the virtual PC: counted as COMMAND.COM lays it out,
// a character as the user sees it.
#include <string>

#include <gtest/gtest.h>

#include "characters/run_code_page.h"
#include "host/prefix_tail.h"

namespace {

// A command tail is counted as COMMAND.COM lays it out, with the blank after the name.
TEST(HostRun, TheTailHoldsAtMost126Characters)
{
    std::u32string most = U" 5 5 " + std::u32string(121, U'\u0434');
    std::string tail, error;
    chars::CodePage437 base;
    EXPECT_TRUE(host::tail_of(chars::RunCodePage(base, most), most, &tail, &error)) << error;
    EXPECT_EQ(tail.size(), 126u);
    std::u32string over = most + U"\u043d";
    EXPECT_FALSE(host::tail_of(chars::RunCodePage(base, over), over, &tail, &error));
    EXPECT_EQ(error, "the command line is 127 characters long; it holds at most 126");
    std::u32string cr = U" 5 5 a\rb";
    EXPECT_FALSE(host::tail_of(chars::RunCodePage(base, cr), cr, &tail, &error));
    EXPECT_EQ(error, "the command line cannot hold a carriage return");
}

// A flag is two code points and one character: 121 of them fit, as 121 letters do.
TEST(HostRun, TheTailCountsCharactersAsTheUserSeesThem)
{
    std::u32string flags;
    for (int i = 0; i < 121; ++i)
        flags += i % 2 ? U"\U0001F1E9\U0001F1EA" : U"\U0001F1EA\U0001F1F8";
    std::u32string most = U" 5 5 " + flags;
    std::string tail, error;
    chars::CodePage437 base;
    EXPECT_TRUE(host::tail_of(chars::RunCodePage(base, most), most, &tail, &error)) << error;
    EXPECT_EQ(tail.size(), 126u);
    std::u32string over = most + U"\U0001F1EB\U0001F1F7";
    EXPECT_FALSE(host::tail_of(chars::RunCodePage(base, over), over, &tail, &error));
    EXPECT_EQ(error, "the command line is 127 characters long; it holds at most 126");
}

}  // namespace
