// The Windows console the program runs in: its input and output, whatever the standard
// handles are redirected to, their modes put back on every way out.
#ifndef MOLVEX_WINDOWS_WIN32_CONSOLE_H
#define MOLVEX_WINDOWS_WIN32_CONSOLE_H

#include <windows.h>

#include <string>

namespace win {

class Win32Console {
public:
    ~Win32Console() { restore(); }

    // Opens CONIN$ and CONOUT$. False, with a message, when there is no console input.
    bool open(std::string *error);

    // Keys one at a time, without echo; a control handler puts the modes back on Ctrl+C,
    // Ctrl+Break, close, logoff and shutdown. `ctrl_c_listed`: the prompt takes Ctrl+C as its
    // key 03h, a key record; not listed, Ctrl+C is the console's own event.
    bool enter_raw(bool ctrl_c_listed, std::string *error);
    void restore();

    // Ctrl+C as a console program meets it: the modes put back, then the console's own
    // Ctrl+C event, which ends this program and asks the batch file whether to stop.
    // Returns only when the program ignores Ctrl+C, with the modes raw again.
    void interrupt();
    static constexpr DWORD IGNORED_AFTER_MS = 1000;

    HANDLE input() const { return input_; }
    HANDLE output() const { return output_; }

private:
    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE output_ = INVALID_HANDLE_VALUE;
};

}  // namespace win

#endif
