// The terminal put right whatever signal comes: every signal that would end the process
// puts the terminal's settings back first; Ctrl+Z and the like stop it as full-screen
// programs stop (settings back, then raw again and the cursor parked again on continuing);
// a resize parks the cursor again. The handlers use only plain data set here.
#ifndef MOLVEX_TERMINAL_SIGNALS_H
#define MOLVEX_TERMINAL_SIGNALS_H

#include <stddef.h>
#include <termios.h>

namespace term {

// Takes charge of the signals for the terminal on fd, found with `saved` and put in `raw`.
// A signal ignored when the program started stays ignored.
void guard_terminal(int fd, const struct termios &saved, const struct termios &raw);

// Puts the saved settings back, for good: the program is about to exit.
void release_terminal();

// What to send the terminal to put its cursor back where the program parked it.
void set_park_sequence(const char *bytes, size_t length);

// Puts the saved settings back; safe in a signal handler, and never stops the process,
// even from a background process group.
void restore_settings();

}  // namespace term

#endif
