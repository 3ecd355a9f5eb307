#include "command/process.h"

#include "command/dos.h"
#include "command/key_prompt.h"
#include "console/bios_video.h"
#include "console/screen.h"
#include "text/words.h"

void program_start()
{
    screen_init();
    normalise_tail();
    program_exit(key_prompt());
}

void program_exit(uint16_t code)
{
    bios_set_cursor_shape(screen.saved_cursor_shape);
    dos_terminate((uint8_t)code);
}
