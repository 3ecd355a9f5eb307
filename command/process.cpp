#include "command/process.h"

#include "command/key_prompt.h"
#include "console/screen.h"
#include "pc/pc.h"
#include "text/words.h"

void program_start()
{
    screen_init();
    const CommandTail *tail = normalise_tail(process_tail());
    program_exit(key_prompt(tail));
}

void program_exit(uint16_t code)
{
    screen_restore();
    dos_terminate((uint8_t)code);
}
