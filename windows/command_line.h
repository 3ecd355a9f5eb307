// The command tail a DOS program would get, from the raw command line Windows keeps.
#ifndef MOLVEX_WINDOWS_COMMAND_LINE_H
#define MOLVEX_WINDOWS_COMMAND_LINE_H

#include <string>
#include <string_view>

namespace win {

// What follows the program's name, by Windows' own rule for the name: a quoted name runs
// to the next quote, any other to the first blank or tab.
std::u16string_view arguments_of(std::u16string_view command_line);

// The arguments as the tail's characters: unsplit, so that the core's own word rules read
// them, quotes and all, as DOS would. False, with a message, for a lone surrogate, which
// names no character.
bool tail_of_command_line(std::u16string_view arguments, std::u32string *tail, std::string *error);

}  // namespace win

#endif
