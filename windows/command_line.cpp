#include "windows/command_line.h"

#include "host/unicode.h"

namespace win {

namespace {

// U+ and four hex digits: a message's name for a UTF-16 unit that any console shows.
std::string unit_name(char16_t c)
{
    const char *digits = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        name += digits[(c >> shift) & 15];
    return name;
}

}  // namespace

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

bool command_tail(std::u16string_view arguments, std::u32string *tail, std::string *error)
{
    size_t bad_at = 0;
    if (host::utf16_code_points(arguments, tail, &bad_at))
        return true;
    *error = "the command line holds " + unit_name(arguments[bad_at]) + ", half of a character with no other half";
    return false;
}

}  // namespace win
