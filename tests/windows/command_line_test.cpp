// MOLVEX.EXE's command line: the program's name skipped by Windows's rule, and the tail's
// characters from its UTF-16.
#include <string>

#include <gtest/gtest.h>

#include "windows/command_line.h"

namespace {

TEST(WindowsCommandLine, SkipsTheProgramsNameByWindowsRule)
{
    EXPECT_EQ(win::arguments_of(u"MOLVEX 10 20 yn"), u" 10 20 yn");
    EXPECT_EQ(win::arguments_of(u"\"C:\\Program Files\\MOLVEX.EXE\" 5 0 \"y n\""), u" 5 0 \"y n\"");
    EXPECT_EQ(win::arguments_of(u"\"MOLVEX\"1 2"), u"1 2");
    EXPECT_EQ(win::arguments_of(u"MOLVEX\t1"), u"\t1");
    EXPECT_EQ(win::arguments_of(u"MOLVEX"), u"");
    EXPECT_EQ(win::arguments_of(u"\"open"), u"");
}

TEST(WindowsCommandLine, GivesTheTailsCharacters)
{
    std::u32string tail;
    std::string error;
    ASSERT_TRUE(win::tail_of_command_line(u" 1 1 \u00e9\u0434\U0001F44D", &tail, &error)) << error;
    EXPECT_EQ(tail, U" 1 1 \u00e9\u0434\U0001F44D") << "a surrogate pair is one character";
    EXPECT_FALSE(win::tail_of_command_line(u" 1 1 \xd83d", &tail, &error));
    EXPECT_EQ(error, "the command line holds U+D83D, half of a character with no other half");
    EXPECT_FALSE(win::tail_of_command_line(u" 1 1 \xdc4e"
                                           "a",
                                           &tail, &error));
}

}  // namespace
