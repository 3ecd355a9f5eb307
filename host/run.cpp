#include "host/run.h"

#include "command/process.h"
#include "host/failure_line.h"
#include "host/prefix_tail.h"
#include "host/geometry.h"
#include "pc/virtual/joined.h"
#include "pc/virtual/virtual_pc.h"

namespace host {

namespace {

// The screen in the window, with the cursor the core starts from: the prompt writes
// nothing and parks the cursor where it is told, so it needs no start position; the usage
// text is written from the window's cursor, or from its last row when that is unknown.
Placement placement_for(FrontEnd &front_end, bool prompt)
{
    unsigned rows = 0, columns = 0;
    if (!front_end.window_size(&rows, &columns))
        rows = columns = 0;
    unsigned row = 0, col = 0;
    if (!prompt && !front_end.cursor(&row, &col))
        row = ~0u, col = 0;
    return place_screen(rows, columns, row, col);
}

}  // namespace

int fail(const char *name, const std::string &message)
{
    write_failure_line(name, message.c_str());
    return FAILURE;
}

int run_prompt(FrontEnd &front_end, const chars::BaseCodePage &base, std::u32string_view line)
{
    std::string tail, error;
    // The line's characters, split once for all that follows: each split is a start's work.
    std::vector<std::u32string> line_characters = chars::tail_characters(line);
    // A line too long for a tail is refused before any work on its characters.
    if (!tail_fits(line_characters.size(), &error))
        return fail(front_end.name(), error);
    chars::RunCodePage code_page(base, line_characters);
    if (!tail_of(code_page, line_characters, &tail, &error))
        return fail(front_end.name(), error);
    TailWords words = tail_words(tail);
    // A wait for any key: an empty list's, and the usage text's.
    chars::CharacterKeys characters(code_page, words.option_list, !words.prompt() || words.option_list.empty());
    ListedKeys listed(words.option_list);
    if (!front_end.open(listed, words.prompt(), characters, &error)) {
        front_end.restore();
        return fail(front_end.name(), error);
    }
    Placement placement = placement_for(front_end, words.prompt());
    PacedKeys keys(front_end.keys(), front_end.clock(), listed);
    vpc::VirtualPc pc(placement.display, keys, front_end.clock());
    MirroredScreen screen(front_end.screen(), pc.display(), placement, code_page);
    pc.display().observer = &screen;
    pc.set_command_tail(tail);

    vpc::Halt halt = vpc::run_core(pc, program_start);
    front_end.restore();
    if (keys.gone())
        return front_end.hung_up();
    if (halt != vpc::Halt::Exited)
        return fail(front_end.name(), vpc::joined({"stopped: ", pc.fault()}));
    return pc.exit_code();
}

}  // namespace host
