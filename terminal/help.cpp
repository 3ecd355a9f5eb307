#include "terminal/help.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "host/run.h"

namespace term {

namespace {

const char USAGE[] = "usage: molvex row col options\n"
                     "       molvex -h | --help | --version\n"
                     "\n"
                     "Parks the cursor at row and col (counted from 0; decimal, or hexadecimal after 0x, with\n"
                     "an optional sign; only the low 8 bits count), waits without echo for one of the\n"
                     "characters of options, and exits with its 1-based position. Other keys are ignored;\n"
                     "matching is case-sensitive. Keys are read from /dev/tty. A character is what you see\n"
                     "as one, in any script: a flag or an emoji with its skin tone is one key and one\n"
                     "position (molvex 5 5 дн, molvex 5 5 🇩🇪🇫🇷, molvex 5 5 👍🏽👎🏽). Keys typed after the one\n"
                     "taken stay for the next reader, but where an answer may have more to it (an emoji or a\n"
                     "pictograph such as ★ © ™, half a flag, e where the list holds é): then the character\n"
                     "that comes with it, or within 50 ms, goes with it.\n"
                     "\n"
                     "Environment: LC_ALL, LC_CTYPE or LANG, the first set, names the terminal's character\n"
                     "set: UTF-8 (also for C and POSIX), or ISO-8859-1, ISO-8859-15, CP1252, KOI8-R, KOI8-U,\n"
                     "CP1251, in which each byte is a character.\n"
                     "\n"
                     "Keys count as the character a PC keyboard gives them: an extended key as the character\n"
                     "of its scan code, so F1 is ';', Up 'H', PgDn 'Q', F7 'A', Shift+F1 'T', Alt+F1 'h'.\n"
                     "List control characters with $'...': $'\\e' Escape, $'\\t' Tab. Enter cannot be listed.\n"
                     "Unless listed, Ctrl+C interrupts (the calling script too), Ctrl+Z suspends and Ctrl+\\\n"
                     "quits, as in any command. For a time limit: timeout --foreground N molvex ...\n"
                     "\n"
                     "Exit status: 1 ... 126 the position of the key; 0 for an empty list ('') after any key;\n"
                     "255 with any other number of words, after a usage text and a wait of up to 20 seconds\n"
                     "for a key, or when molvex cannot run (one line on standard error); 128+n after signal n.\n"
                     "Under set -e: molvex 10 20 yn || answer=$?\n"
                     "\n"
                     "See molvex(1) for the whole key table.\n";

const char VERSION[] = "molvex " MOLVEX_VERSION "\n";

}  // namespace

bool help_text(const std::vector<std::string> &words, HelpText *help)
{
    if (words.size() != 1)
        return false;
    if (words[0] == "-h" || words[0] == "--help")
        *help = {USAGE, "the help text"};
    else if (words[0] == "--version")
        *help = {VERSION, "the version"};
    else
        return false;
    return true;
}

int print_help(const HelpText &help)
{
    if (fputs(help.text, stdout) >= 0 && fflush(stdout) == 0)
        return 0;
    return host::fail("molvex", std::string("cannot write ") + help.what + ": " + strerror(errno));
}

}  // namespace term
