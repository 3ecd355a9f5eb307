#include "terminal/position_query.h"

#include <time.h>

namespace term {

int64_t monotonic_ms()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void PositionQuery::send()
{
    decoder_.expect_report();
    tty_.write("\x1b[6n");
    deadline_ms_ = monotonic_ms() + LIMIT_MS;
}

bool PositionQuery::await(unsigned *row, unsigned *col)
{
    while (decoder_.report_expected() && !decoder_.find_report()) {
        int64_t left = deadline_ms_ - monotonic_ms();
        if (left <= 0)
            break;
        uint8_t byte;
        Tty::Input input = tty_.read_byte(&byte, (int)left);
        if (input == Tty::Input::HungUp)
            break;
        if (input == Tty::Input::Byte)
            decoder_.feed(byte);
    }
    return decoder_.take_report(row, col);
}

}  // namespace term
