#include "windows/console_front_end.h"

namespace win {

bool ConsoleFrontEnd::open(const host::ListedKeys &listed, bool, chars::CharacterKeys &characters, std::string *error)
{
    keys_.set_characters(&characters);
    if (!console_.open(error) || !console_.enter_raw(listed.holds(0x03), error))
        return false;
    if (!console_window(console_.output(), &window_, &cursor_)) {
        *error = "cannot read the console's window";
        return false;
    }
    screen_.set_window(console_.output(), window_);
    return true;
}

bool ConsoleFrontEnd::window_size(unsigned *rows, unsigned *columns)
{
    *rows = (unsigned)(window_.Bottom - window_.Top + 1);
    *columns = (unsigned)(window_.Right - window_.Left + 1);
    return true;
}

// A cursor outside the window (scrolled out of view) counts as on its nearest edge.
bool ConsoleFrontEnd::cursor(unsigned *row, unsigned *col)
{
    *row = cursor_.Y < 0 ? 0u : (unsigned)cursor_.Y;
    *col = cursor_.X < 0 ? 0u : (unsigned)cursor_.X;
    return true;
}

int ConsoleFrontEnd::hung_up()
{
    return host::fail(name(), "the console's input has gone");
}

}  // namespace win
