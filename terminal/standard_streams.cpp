#include "terminal/standard_streams.h"

#include <errno.h>
#include <fcntl.h>

namespace term {

namespace {

bool is_closed(int fd)
{
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void fill_closed_standard_streams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        // open() takes the lowest free descriptor: this one, as those below it are open.
        if (is_closed(fd))
            open("/dev/null", O_RDWR);
    }
}

}  // namespace term
