// A message made of parts, appended one by one into one string: a sum of std::strings
// makes a string at each `+`, and its inserting forms bring the library's general
// replace along (MOLVEX.EXE's size, cmake/windows_flags.cmake).
#ifndef MOLVEX_PC_VIRTUAL_JOINED_H
#define MOLVEX_PC_VIRTUAL_JOINED_H

#include <initializer_list>
#include <string>
#include <string_view>

namespace vpc {

inline std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

}  // namespace vpc

#endif
