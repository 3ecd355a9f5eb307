// The standard streams as the program is started with them, closed ones among them.
#ifndef MOLVEX_TERMINAL_STANDARD_STREAMS_H
#define MOLVEX_TERMINAL_STANDARD_STREAMS_H

namespace term {

// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that no file opened
// later takes one: /dev/tty as descriptor 2 would put the messages meant for standard
// error on the screen.
void fill_closed_standard_streams();

}  // namespace term

#endif
