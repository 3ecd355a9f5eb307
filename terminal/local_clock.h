// The time of day for MS-DOS function 2Ch: the local time.
#ifndef MOLVEX_TERMINAL_LOCAL_CLOCK_H
#define MOLVEX_TERMINAL_LOCAL_CLOCK_H

#include "pc/virtual/clock.h"

namespace term {

class LocalClock : public vpc::Clock {
public:
    vpc::ClockTime now() override;
};

}  // namespace term

#endif
