// MOLVEX.EXE's front end: the Windows console as the virtual PC's screen, keyboard and
// clock.
#ifndef MOLVEX_WINDOWS_CONSOLE_FRONT_END_H
#define MOLVEX_WINDOWS_CONSOLE_FRONT_END_H

#include <windows.h>

#include "host/run.h"
#include "windows/win32_console.h"
#include "windows/console_keys.h"
#include "windows/console_screen.h"
#include "windows/system_clock.h"

namespace win {

class ConsoleFrontEnd : public host::FrontEnd {
public:
    const char *name() const override { return "MOLVEX"; }
    bool open(const host::ListedKeys &listed, bool prompt, chars::CharacterKeys &characters,
              std::string *error) override;
    bool window_size(unsigned *rows, unsigned *columns) override;
    bool cursor(unsigned *row, unsigned *col) override;
    host::ScreenDevice &screen() override { return screen_; }
    host::KeyDevice &keys() override { return keys_; }
    vpc::Clock &clock() override { return clock_; }
    void restore() override { console_.restore(); }
    int hung_up() override;

private:
    Win32Console console_;
    ConsoleScreen screen_;
    ConsoleKeys keys_{console_};
    SystemClock clock_;
    SMALL_RECT window_ = {};
    COORD cursor_ = {};
};

}  // namespace win

#endif
