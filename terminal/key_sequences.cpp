#include "terminal/key_sequences.h"

namespace term {

namespace {

using vpc::PcKey;
constexpr uint8_t SHIFT = vpc::HELD_SHIFT, CTRL = vpc::HELD_CTRL;

// xterm, and the many terminals that follow it (VTE, konsole, kitty, tmux, screen): the
// cursor keys as CSI or, in application mode, SS3 and a letter; F1 to F4 as SS3 P to S; the
// editing keys and F5 to F12 as CSI n ~. Modifiers come as a parameter (CSI 1 ; 5 A,
// CSI 15 ; 2 ~) that the decoder reads before the lookup, and a letter key so modified is
// looked up as its SS3 form (CSI 1 ; 2 P as SS3 P, Shift+F1).
// clang-format off
const KeySequence XTERM[] = {
    {"\x1b[A", PcKey::Up}, {"\x1b[B", PcKey::Down}, {"\x1b[C", PcKey::Right}, {"\x1b[D", PcKey::Left},
    {"\x1b[H", PcKey::Home}, {"\x1b[F", PcKey::End},
    {"\x1bOA", PcKey::Up}, {"\x1bOB", PcKey::Down}, {"\x1bOC", PcKey::Right}, {"\x1bOD", PcKey::Left},
    {"\x1bOH", PcKey::Home}, {"\x1bOF", PcKey::End},
    {"\x1bOP", PcKey::F1}, {"\x1bOQ", PcKey::F2}, {"\x1bOR", PcKey::F3}, {"\x1bOS", PcKey::F4},
    {"\x1b[2~", PcKey::Insert}, {"\x1b[3~", PcKey::Delete}, {"\x1b[5~", PcKey::PageUp}, {"\x1b[6~", PcKey::PageDown},
    {"\x1b[15~", PcKey::F5}, {"\x1b[17~", PcKey::F6}, {"\x1b[18~", PcKey::F7}, {"\x1b[19~", PcKey::F8},
    {"\x1b[20~", PcKey::F9}, {"\x1b[21~", PcKey::F10}, {"\x1b[23~", PcKey::F11}, {"\x1b[24~", PcKey::F12},
    {"\x1b[Z", PcKey::Tab, SHIFT},
    // The keypad in application mode.
    {"\x1bOM", PcKey::KeypadEnter}, {"\x1bOj", PcKey::KeypadStar}, {"\x1bOk", PcKey::KeypadPlus},
    {"\x1bOm", PcKey::KeypadMinus}, {"\x1bOo", PcKey::KeypadSlash},
};
// clang-format on

// The VT220 layout, as the Linux console, screen, tmux and PuTTY send it: Home and End as
// CSI 1 ~ and CSI 4 ~, F1 to F4 as CSI 11 ~ to CSI 14 ~; and the Linux console's own F1 to
// F5, CSI [ A to CSI [ E.
// clang-format off
const KeySequence VT220[] = {
    {"\x1b[1~", PcKey::Home}, {"\x1b[4~", PcKey::End},
    {"\x1b[11~", PcKey::F1}, {"\x1b[12~", PcKey::F2}, {"\x1b[13~", PcKey::F3}, {"\x1b[14~", PcKey::F4},
    {"\x1b[[A", PcKey::F1}, {"\x1b[[B", PcKey::F2}, {"\x1b[[C", PcKey::F3}, {"\x1b[[D", PcKey::F4},
    {"\x1b[[E", PcKey::F5},
};
// clang-format on

// rxvt and rxvt-unicode: Home and End as CSI 7 ~ and CSI 8 ~; Ctrl with a cursor key as SS3
// and a lower-case letter, Shift as CSI and one; the editing and function keys end in ^
// with Ctrl, $ with Shift and @ with both (the decoder reads those as ~ and a modifier).
// Shift+F3 to Shift+F10 are CSI 25 ~ to CSI 34 ~, as on the Linux console. Shift+F1 and
// Shift+F2 there are the very bytes of F11 and F12: no program can tell them apart.
// clang-format off
const KeySequence RXVT[] = {
    {"\x1b[7~", PcKey::Home}, {"\x1b[8~", PcKey::End},
    {"\x1bOa", PcKey::Up, CTRL}, {"\x1bOb", PcKey::Down, CTRL}, {"\x1bOc", PcKey::Right, CTRL},
    {"\x1bOd", PcKey::Left, CTRL},
    {"\x1b[a", PcKey::Up, SHIFT}, {"\x1b[b", PcKey::Down, SHIFT}, {"\x1b[c", PcKey::Right, SHIFT},
    {"\x1b[d", PcKey::Left, SHIFT},
    {"\x1b[25~", PcKey::F3, SHIFT}, {"\x1b[26~", PcKey::F4, SHIFT}, {"\x1b[28~", PcKey::F5, SHIFT},
    {"\x1b[29~", PcKey::F6, SHIFT}, {"\x1b[31~", PcKey::F7, SHIFT}, {"\x1b[32~", PcKey::F8, SHIFT},
    {"\x1b[33~", PcKey::F9, SHIFT}, {"\x1b[34~", PcKey::F10, SHIFT},
};
// clang-format on

// st, with the keypad in its normal mode (in application mode it sends xterm's CSI n ~):
// the editing keys, and Home and End with Shift or Ctrl, as the editing commands of a VT102
// (insert mode CSI 4 h, delete character CSI P, delete line CSI M, erase in line CSI K ...),
// each a sequence of its own, so the modifiers are in the row. Shift+Insert comes only where
// st's own paste shortcut does not take it; Ctrl+Home is plain Home's CSI H.
// clang-format off
const KeySequence ST[] = {
    {"\x1b[4h", PcKey::Insert}, {"\x1b[4l", PcKey::Insert, SHIFT}, {"\x1b[L", PcKey::Insert, CTRL},
    {"\x1b[P", PcKey::Delete}, {"\x1b[2K", PcKey::Delete, SHIFT}, {"\x1b[M", PcKey::Delete, CTRL},
    {"\x1b[2J", PcKey::Home, SHIFT}, {"\x1b[K", PcKey::End, SHIFT}, {"\x1b[J", PcKey::End, CTRL},
};
// clang-format on

template <size_t N>
const KeySequence *find_in(const KeySequence (&table)[N], std::string_view bytes)
{
    for (const KeySequence &row : table)
        if (bytes == row.bytes)
            return &row;
    return nullptr;
}

}  // namespace

const KeySequence *find_key_sequence(std::string_view bytes)
{
    if (const KeySequence *row = find_in(XTERM, bytes))
        return row;
    if (const KeySequence *row = find_in(VT220, bytes))
        return row;
    if (const KeySequence *row = find_in(RXVT, bytes))
        return row;
    return find_in(ST, bytes);
}

}  // namespace term
