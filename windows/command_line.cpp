#include "windows/command_line.h"

#include "host/command_tail.h"

namespace win {

namespace {

// U+ and four hex digits: a message's name for a character that any console shows.
std::string code_point_name(char16_t c)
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

bool command_tail(std::u16string_view arguments, const CodePage &code_page, std::string *tail, std::string *error)
{
    tail->clear();
    for (char16_t c : arguments) {
        int byte = code_page.byte_of(c);
        if (byte < 0 || byte == '\r') {
            *error = byte < 0 ? "the command line holds " + code_point_name(c) + ", which code page " +
                                    std::to_string(code_page.number()) + " lacks"
                              : "the command line cannot hold a carriage return";
            return false;
        }
        *tail += (char)byte;
    }
    return host::tail_fits(tail->size(), error);
}

}  // namespace win
