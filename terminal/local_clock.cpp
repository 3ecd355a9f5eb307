#include "terminal/local_clock.h"

#include <sys/time.h>
#include <time.h>

namespace term {

namespace {

uint8_t hundredths_of(const struct timeval &tv)
{
    return (uint8_t)(tv.tv_usec / 10000);
}

}  // namespace

vpc::ClockTime LocalClock::now()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    time_t seconds = tv.tv_sec;
    struct tm local;
    localtime_r(&seconds, &local);
    return vpc::ClockTime{(uint8_t)local.tm_hour, (uint8_t)local.tm_min, (uint8_t)(local.tm_sec % 60),
                          hundredths_of(tv)};
}

uint8_t LocalClock::hundredths()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return hundredths_of(tv);
}

}  // namespace term
