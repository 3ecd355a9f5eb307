#include "terminal/standard_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>

namespace term {

namespace {

bool is_closed(int fd)
{
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void fill_closed_standard_streams()
{
    // One system call for the three where a check of each takes one: poll marks a
    // descriptor that is not open POLLNVAL. Should it fail, each is checked on its own.
    struct pollfd streams[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    bool polled = poll(streams, 3, 0) >= 0;
    for (int fd = 0; fd <= 2; ++fd) {
        // open() takes the lowest free descriptor: this one, as those below it are open.
        if (polled ? (streams[fd].revents & POLLNVAL) != 0 : is_closed(fd))
            open("/dev/null", O_RDWR);
    }
}

}  // namespace term
