#include "terminal/key_decoder.h"

#include <string>

#include "pc/virtual/key_translation.h"
#include "terminal/cp437.h"

namespace term {

using vpc::KeyEvent;

namespace {

const uint8_t ESC = 0x1B;

using vpc::KeyPress;
using vpc::PcKey;

bool keystroke(const KeyPress &press, KeyEvent *key) { return vpc::bios_keystroke(press, key); }

bool function_key(int n, unsigned modifiers, KeyEvent *key)  // F1 to F12
{
    return keystroke(vpc::key_press((PcKey)((int)PcKey::F1 + n - 1), (uint8_t)modifiers), key);
}

bool editing_key(PcKey which, unsigned modifiers, KeyEvent *key)
{
    return keystroke(vpc::key_press(which, (uint8_t)modifiers), key);
}

// Keys ending in a letter: CSI A or SS3 A and the like.
bool letter_key(uint8_t final, unsigned modifiers, KeyEvent *key)
{
    switch (final) {
    case 'A': return editing_key(PcKey::Up, modifiers, key);
    case 'B': return editing_key(PcKey::Down, modifiers, key);
    case 'C': return editing_key(PcKey::Right, modifiers, key);
    case 'D': return editing_key(PcKey::Left, modifiers, key);
    case 'H': return editing_key(PcKey::Home, modifiers, key);
    case 'F': return editing_key(PcKey::End, modifiers, key);
    case 'P': case 'Q': case 'R': case 'S': return function_key(final - 'P' + 1, modifiers, key);
    case 'M': return editing_key(PcKey::KeypadEnter, modifiers, key);
    case 'Z': return editing_key(PcKey::Tab, vpc::HELD_SHIFT, key);  // Shift+Tab
    default: return false;
    }
}

// Keys of the form CSI n ~.
bool tilde_key(unsigned n, unsigned modifiers, KeyEvent *key)
{
    switch (n) {
    case 1: case 7: return editing_key(PcKey::Home, modifiers, key);
    case 2: return editing_key(PcKey::Insert, modifiers, key);
    case 3: return editing_key(PcKey::Delete, modifiers, key);
    case 4: case 8: return editing_key(PcKey::End, modifiers, key);
    case 5: return editing_key(PcKey::PageUp, modifiers, key);
    case 6: return editing_key(PcKey::PageDown, modifiers, key);
    }
    static const unsigned function_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 0; f < 12; ++f)
        if (function_numbers[f] == n)
            return function_key(f + 1, modifiers, key);
    return false;
}

// The key one byte below 80h stands for, with the modifiers given.
bool ascii_key(uint8_t c, uint8_t modifiers, KeyEvent *key)
{
    switch (c) {
    case 0x7F: case '\b': return keystroke(vpc::key_press(PcKey::Backspace, modifiers), key);
    case '\r': return keystroke(vpc::key_press(PcKey::Enter, modifiers), key);
    case '\t': return keystroke(vpc::key_press(PcKey::Tab, modifiers), key);
    case ESC: return keystroke(vpc::key_press(PcKey::Escape, modifiers), key);
    default: return keystroke(vpc::character_press(c, modifiers), key);
    }
}

// Finds a cursor position report (ESC [ row ; col R) in what the terminal sent. Returns
// true, with the 0-based position and the bytes before and after it in *rest (keys typed
// ahead), when one is there.
bool take_position_report(const std::string &input, unsigned *row, unsigned *col, std::string *rest)
{
    for (size_t start = input.find("\x1b["); start != std::string::npos; start = input.find("\x1b[", start + 1)) {
        size_t at = start + 2;
        unsigned numbers[2] = {0, 0};
        int which = 0;
        bool digits = false;
        for (; at < input.size(); ++at) {
            char c = input[at];
            if (c >= '0' && c <= '9' && numbers[which] < 10000) {
                numbers[which] = numbers[which] * 10 + (unsigned)(c - '0');
                digits = true;
            } else if (c == ';' && which == 0 && digits) {
                which = 1;
                digits = false;
            } else {
                break;
            }
        }
        if (at < input.size() && input[at] == 'R' && which == 1 && digits && numbers[0] && numbers[1]) {
            *row = numbers[0] - 1;
            *col = numbers[1] - 1;
            *rest = input.substr(0, start) + input.substr(at + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

bool KeyDecoder::take_report(unsigned *row, unsigned *col)
{
    if (!has_report_)
        return false;
    has_report_ = false;
    *row = report_row_;
    *col = report_col_;
    return true;
}

bool KeyDecoder::find_report()
{
    if (!reports_expected_)
        return false;
    std::string input(bytes_.begin(), bytes_.end()), rest;
    unsigned row, col;
    if (!take_position_report(input, &row, &col, &rest))
        return false;
    bytes_.assign(rest.begin(), rest.end());
    --reports_expected_;
    has_report_ = true;
    report_row_ = row;
    report_col_ = col;
    return true;
}

bool KeyDecoder::next(KeyEvent *key, bool paused)
{
    while (!bytes_.empty()) {
        size_t used = 1;
        Step step = decode(key, &used, paused);
        if (step == Step::Wait)
            return false;
        bytes_.erase(bytes_.begin(), bytes_.begin() + (long)used);
        if (step == Step::Key)
            return true;
    }
    return false;
}

KeyDecoder::Step KeyDecoder::decode(KeyEvent *key, size_t *used, bool paused)
{
    uint8_t first = bytes_[0];
    if (first == ESC)
        return escape(key, used, paused);
    if (first < 0x80) {
        *used = 1;
        return ascii_key(first, 0, key) ? Step::Key : Step::Skip;
    }
    return text(key, used, paused);
}

KeyDecoder::Step KeyDecoder::escape(KeyEvent *key, size_t *used, bool paused)
{
    if (bytes_.size() == 1) {
        if (!paused)
            return Step::Wait;
        *used = 1;
        return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
    }
    uint8_t second = bytes_[1];
    if (second == '[') {
        Step step = control_sequence(key, used);
        if (step == Step::Wait && paused) {  // a sequence cut short: drop it
            *used = bytes_.size();
            return Step::Skip;
        }
        return step;
    }
    if (second == 'O') {
        if (bytes_.size() < 3)
            return paused ? (*used = 2, ascii_key('O', vpc::HELD_ALT, key) ? Step::Key : Step::Skip) : Step::Wait;
        *used = 3;
        return letter_key(bytes_[2], 0, key) ? Step::Key : Step::Skip;
    }
    if (second == ESC || second >= 0x80) {  // Escape, then whatever follows on its own
        *used = 1;
        return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
    }
    *used = 2;  // Alt with a key typed as ESC and the key
    return ascii_key(second, vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
}

// CSI: ESC [, parameters 30h-3Fh, intermediates 20h-2Fh, a final byte 40h-7Eh. A key's
// parameters are its number and the xterm modifier: CSI 1 ; m X or CSI n ; m ~.
KeyDecoder::Step KeyDecoder::control_sequence(KeyEvent *key, size_t *used)
{
    if (bytes_.size() >= 3 && bytes_[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A
        if (bytes_.size() < 4)
            return Step::Wait;
        *used = 4;
        uint8_t f = bytes_[3];
        if (f < 'A' || f > 'E')
            return Step::Skip;
        return function_key(f - 'A' + 1, 0, key) ? Step::Key : Step::Skip;
    }
    unsigned numbers[2] = {0, 0};
    unsigned count = 0;  // parameters begun
    for (size_t i = 2; i < bytes_.size(); ++i) {
        uint8_t b = bytes_[i];
        if (b >= 0x40 && b <= 0x7E) {
            *used = i + 1;
            if (b == 'R' && count == 2 && reports_expected_) {
                --reports_expected_;
                has_report_ = numbers[0] && numbers[1];
                report_row_ = numbers[0] - 1;
                report_col_ = numbers[1] - 1;
                return Step::Skip;
            }
            unsigned modifiers = count == 2 && numbers[1] ? numbers[1] - 1 : 0;
            bool known = b == '~' ? tilde_key(numbers[0], modifiers, key) : letter_key(b, modifiers, key);
            return known ? Step::Key : Step::Skip;
        }
        if (b < 0x20 || b > 0x3F) {  // not a sequence after all
            *used = i;
            return Step::Skip;
        }
        if (b == ';') {
            count = (count ? count : 1) + 1;
        } else if (b >= '0' && b <= '9') {
            if (count == 0)
                count = 1;
            if (count <= 2 && numbers[count - 1] < 10000)
                numbers[count - 1] = numbers[count - 1] * 10 + (b - '0');
        }
        if (i > 32) {  // longer than any key sends
            *used = i + 1;
            return Step::Skip;
        }
    }
    return Step::Wait;
}

// A character beyond ASCII, in UTF-8: the code page 437 byte for it, or a key that matches
// nothing.
KeyDecoder::Step KeyDecoder::text(KeyEvent *key, size_t *used, bool paused) const
{
    uint8_t sequence[4];
    size_t have = bytes_.size() < 4 ? bytes_.size() : 4;
    for (size_t i = 0; i < have; ++i)
        sequence[i] = bytes_[i];
    uint32_t c = 0;
    size_t size = decode_utf8(sequence, have, &c);
    if (size == 0) {
        if (!paused)
            return Step::Wait;
        *used = have;
        return Step::Skip;
    }
    *used = size;
    if (c == 0xFFFFFFFF)
        return Step::Skip;  // no character at all
    int byte = unicode_to_cp437(c);
    vpc::bios_keystroke(byte > 0 ? vpc::character_press((uint8_t)byte) : vpc::key_press(PcKey::Unmatched), key);
    return Step::Key;
}

}  // namespace term
