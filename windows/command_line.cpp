#include "windows/command_line.h"

#include "characters/unicode.h"
#include "pc/virtual/hex.h"
#include "pc/virtual/joined.h"

namespace win {

std::u16string_view arguments_of(std::u16string_view line)
{
    size_t end;
    if (!line.empty() && line[0] == u'"') {
        end = line.find(u'"', 1);
        end = end == std::u16string_view::npos ? line.size() : end + 1;
    } else {
        end = line.find_first_of(u" \t");
        end = end == std::u16string_view::npos ? line.size() : end;
    }
    return line.substr(end);
}

bool tail_of_command_line(std::u16string_view arguments, std::u32string *tail, std::string *error)
{
    size_t bad_at = 0;
    if (chars::utf16_code_points(arguments, tail, &bad_at))
        return true;
    *error = vpc::joined({"the command line holds U+", vpc::hex_digits(arguments[bad_at], 4),
                          ", half of a character with no other half"});
    return false;
}

}  // namespace win
