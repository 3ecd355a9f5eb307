/*
 * Reads Windows' local time afresh on each call, keeping no state.
 */
#include "windows/system_clock.h"

#include <windows.h>

namespace win {

vpc::ClockTime SystemClock::now()
{
    SYSTEMTIME local;
    GetLocalTime(&local);
    // Hundredths are truncated: 987 ms gives 98; a leap second's 60 becomes 0.
    return vpc::ClockTime{(uint8_t)local.wHour, (uint8_t)local.wMinute, (uint8_t)(local.wSecond % 60),
                          (uint8_t)(local.wMilliseconds / 10)};
}

}  // namespace win
