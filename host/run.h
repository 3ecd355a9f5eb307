// A run of the prompt on the virtual PC, the same for every front end: the device opened
// for the option list, the screen placed in the window from where the cursor stands, the
// core run on the virtual PC with the device as its screen and keyboard, the device put
// back, and the exit code.
#ifndef MOLVEX_HOST_RUN_H
#define MOLVEX_HOST_RUN_H

#include <string>

#include <string_view>

#include "characters/base_code_page.h"
#include "characters/character_keys.h"
#include "characters/run_code_page.h"
#include "host/listed_keys.h"
#include "host/mirrored_screen.h"
#include "host/paced_keys.h"
#include "pc/virtual/clock.h"

namespace host {

enum : int {
    FAILURE = 255,  // as after the usage text: the prompt did not run
};

// What a front end gives a run: its device, as a screen, a keyboard and a clock.
class FrontEnd {
public:
    // The program's name in its messages.
    virtual const char *name() const = 0;

    // Opens the device and takes it over for the prompt: keys without echo, one at a time,
    // each character typed made a key by `characters`, over the run's code page. `listed`:
    // the option list's bytes, whose keys are the prompt's even where the device has a
    // meaning of its own for them (Ctrl+C); `prompt`: three words, not the usage text.
    // False, with a message, when it cannot.
    virtual bool open(const ListedKeys &listed, bool prompt, chars::CharacterKeys &characters, std::string *error) = 0;

    // The window's size; false when it cannot be told (the screen is then 80 by 24).
    virtual bool window_size(unsigned *rows, unsigned *columns) = 0;
    // Where the window's cursor stands, for text written from it; false when unknown.
    virtual bool cursor(unsigned *row, unsigned *col) = 0;

    virtual ScreenDevice &screen() = 0;
    virtual KeyDevice &keys() = 0;
    virtual vpc::Clock &clock() = 0;

    // Puts the device back as open found it; safe to call twice.
    virtual void restore() = 0;

    // The exit code after the device hung up, once it has said so.
    virtual int hung_up() = 0;

protected:
    ~FrontEnd() = default;  // never destroyed through this interface: no destructor in its table
};

// One line on standard error, "name: message", and FAILURE.
int fail(const char *name, const std::string &message);

// Runs the prompt for a command tail, given as its characters as a DOS loader would lay
// them out (with the blank that follows the program's name), over the code page of a run
// that starts from `base`. A tail the process prefix cannot hold fails before the device
// is opened.
int run_prompt(FrontEnd &front_end, const chars::BaseCodePage &base, std::u32string_view tail);

}  // namespace host

#endif
