// The local clock the native program reads: the hundredths of the time of day, asked for
// alone by the key pacing, agree with a whole reading.
#include <gtest/gtest.h>

#include "terminal/local_clock.h"

namespace {

// The hundredths told alone are those of the time of day: a whole reading taken between
// two of them falls between them (the readings follow at once, well within a second).
TEST(LocalClock, TellsTheHundredthsOfTheTimeOfDay)
{
    term::LocalClock clock;
    for (int i = 0; i < 200; ++i) {
        int before = clock.hundredths();
        int whole = clock.now().hundredths;
        int after = clock.hundredths();
        ASSERT_LT(after, 100);
        EXPECT_LE((whole - before + 100) % 100, (after - before + 100) % 100) << before << " " << whole << " " << after;
    }
}

}  // namespace
