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
    virtual ClockTime now() = 0;
    // The hundredths of now() alone, for a wait until the next second: a clock may tell
    // them without working out the rest.
    virtual uint8_t hundredths() { return now().hundredths; }

protected:
    ~Clock() = default;  // never destroyed through this interface: no destructor in its table
};

}  // namespace vpc

#endif
