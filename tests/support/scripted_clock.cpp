#include "tests/support/scripted_clock.h"

namespace vpc {

namespace {

ClockTime clock_time(uint32_t h)
{
    uint32_t seconds = h / 100;
    return ClockTime{(uint8_t)(seconds / 3600), (uint8_t)(seconds / 60 % 60), (uint8_t)(seconds % 60),
                     (uint8_t)(h % 100)};
}

}  // namespace

ClockTime ScriptedClock::now()
{
    ClockTime time = clock_time(now_);
    ++readings_;
    now_ = (now_ + step_) % HUNDREDTHS_PER_DAY;
    return time;
}

}  // namespace vpc
