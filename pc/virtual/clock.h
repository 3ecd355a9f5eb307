// The time of day that MS-DOS function 2Ch reports.
#ifndef MOLVEX_PC_VIRTUAL_CLOCK_H
#define MOLVEX_PC_VIRTUAL_CLOCK_H

#include <stdint.h>

namespace vpc {

struct ClockTime {
    uint8_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockTime now() = 0;
    // The hundredths of now() alone, for a wait until the next second: a clock may tell
    // them without working out the rest.
    virtual uint8_t hundredths() { return now().hundredths; }
};

// A clock a test sets: it starts at a time of day and moves on by a fixed step on every
// reading, wrapping at midnight.
class ScriptedClock : public Clock {
public:
    static constexpr uint32_t HUNDREDTHS_PER_DAY = 8640000;

    explicit ScriptedClock(uint32_t start_hundredths = 0, uint32_t step_hundredths = 1)
        : now_(start_hundredths % HUNDREDTHS_PER_DAY), step_(step_hundredths) {}

    static uint32_t at(unsigned hour, unsigned minute, unsigned second)
    {
        return ((hour * 60 + minute) * 60 + second) * 100;
    }

    ClockTime now() override;
    uint32_t readings() const { return readings_; }
    // The time the latest reading gave.
    uint32_t last_reading() const { return (now_ + HUNDREDTHS_PER_DAY - step_ % HUNDREDTHS_PER_DAY) % HUNDREDTHS_PER_DAY; }

private:
    uint32_t now_, step_;
    uint32_t readings_ = 0;
};

ClockTime clock_time(uint32_t hundredths_since_midnight);

}  // namespace vpc

#endif
