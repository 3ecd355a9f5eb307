// The native molvex's front end: the controlling terminal as the virtual PC's screen,
// keyboard and clock.
#ifndef MOLVEX_TERMINAL_TERMINAL_FRONT_END_H
#define MOLVEX_TERMINAL_TERMINAL_FRONT_END_H

#include <stddef.h>

#include "host/run.h"
#include "terminal/key_decoder.h"
#include "terminal/local_clock.h"
#include "terminal/position_query.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_screen.h"
#include "terminal/tty.h"

namespace term {

class TerminalFrontEnd : public host::FrontEnd {
public:
    // `words_given`: how many words the shell passed, for the line that says why the usage
    // text comes.
    TerminalFrontEnd(size_t words_given, const CharacterSet &set) : words_given_(words_given)
    {
        decoder_.set_character_set(set);
    }

    const char *name() const override { return "molvex"; }
    bool open(const host::ListedKeys &listed, bool prompt, chars::CharacterKeys &characters,
              std::string *error) override;
    bool window_size(unsigned *rows, unsigned *columns) override;
    bool cursor(unsigned *row, unsigned *col) override;
    host::ScreenDevice &screen() override { return screen_; }
    host::KeyDevice &keys() override { return keys_; }
    vpc::Clock &clock() override { return clock_; }
    void restore() override;
    int hung_up() override;

private:
    size_t words_given_;
    Tty tty_;
    KeyDecoder decoder_;
    PositionQuery query_{tty_, decoder_};
    TerminalScreen screen_{tty_};
    TerminalKeys keys_{tty_, decoder_};
    LocalClock clock_;
};

}  // namespace term

#endif
