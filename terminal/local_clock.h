// The time of day for MS-DOS function 2Ch: the local time.
#ifndef MOLVEX_TERMINAL_LOCAL_CLOCK_H
#define MOLVEX_TERMINAL_LOCAL_CLOCK_H

#include "pc/virtual/clock.h"

namespace term {

class LocalClock : public vpc::Clock {
public:
    vpc::ClockTime now() override;
    // Without the local time, which reads the zone's file at its first use: a prompt, which
    // never asks the time of day, then reads no file at all.
    uint8_t hundredths() override;
};

}  // namespace term

#endif
