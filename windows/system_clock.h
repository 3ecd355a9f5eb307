// The time of day for MS-DOS function 2Ch: Windows' local time.
#ifndef MOLVEX_WINDOWS_SYSTEM_CLOCK_H
#define MOLVEX_WINDOWS_SYSTEM_CLOCK_H

#include "pc/virtual/clock.h"

namespace win {

class SystemClock : public vpc::Clock {
public:
    vpc::ClockTime now() override;
};

}  // namespace win

#endif
