#include "host/prefix_tail.h"

#include "pc/pc.h"
#include "pc/virtual/joined.h"
#include "text/words.h"

namespace host {

namespace {

// A count in decimal digits: std::to_string would bring a table of digit pairs along
// (MOLVEX.EXE's size).
std::string decimal(size_t count)
{
    char digits[20];
    size_t at = sizeof digits;
    do
        digits[--at] = (char)('0' + count % 10);
    while (count /= 10);
    return std::string(digits + at, sizeof digits - at);
}

}  // namespace

bool tail_fits(size_t length, std::string *error)
{
    size_t most = TAIL_AREA_BYTES - 1;  // and the CR that ends it
    if (length <= most)
        return true;
    *error =
        vpc::joined({"the command line is ", decimal(length), " characters long; it holds at most ", decimal(most)});
    return false;
}

bool tail_of(const chars::RunCodePage &code_page, const std::vector<std::u32string> &characters, std::string *tail,
             std::string *error)
{
    for (const std::u32string &c : characters) {
        if (c.find(U'\r') != std::u32string::npos) {
            *error = "the command line cannot hold a carriage return";
            return false;
        }
    }
    if (!tail_fits(characters.size(), error))
        return false;
    code_page.bytes_of(characters, tail);  // a tail that fits always has its bytes
    return true;
}

TailWords tail_words(const std::string &tail)
{
    char area[TAIL_AREA_BYTES] = {};
    size_t length = tail.size() < sizeof area - 1 ? tail.size() : sizeof area - 1;
    tail.copy(area, length);
    area[length] = '\r';
    const CommandTail *words = normalise_tail(area);
    TailWords found;
    found.count = word_count(words);
    if (found.prompt()) {
        char word[WORD_BYTES] = {};
        fetch_word(words, 3, word);
        found.option_list = word;
    }
    return found;
}

}  // namespace host
