#include "terminal/key_decoder.h"

#include <string>

#include "pc/virtual/key_events.h"
#include "terminal/cp437.h"

namespace term {

using vpc::KeyEvent;

namespace {

const uint8_t ESC = 0x1B;

// The xterm modifier parameter, less one, as bits. A PC keyboard gives Alt precedence over
// Ctrl, and Ctrl over Shift, when more than one is held.
enum : unsigned { SHIFT = 1, ALT = 2, CTRL = 4 };

KeyEvent function_key(int n, unsigned modifiers)  // F1 to F12
{
    bool low = n <= 10;
    uint8_t first = modifiers & ALT ? (low ? 0x68 : 0x8B)
                    : modifiers & CTRL ? (low ? 0x5E : 0x89)
                    : modifiers & SHIFT ? (low ? 0x54 : 0x87)
                                        : (low ? vpc::SCAN_F1 : vpc::SCAN_F11);
    return vpc::extended((uint8_t)(first + (low ? n - 1 : n - 11)));
}

// The separate cursor and editing keys: plain and with Shift as E0h keys, with Ctrl as E0h
// keys of their own scan codes, with Alt as extended keys.
struct EditingKey {
    uint8_t plain, ctrl, alt;
};

const EditingKey UP = {vpc::SCAN_UP, 0x8D, 0x98}, DOWN = {vpc::SCAN_DOWN, 0x91, 0xA0},
                 LEFT = {vpc::SCAN_LEFT, 0x73, 0x9B}, RIGHT = {vpc::SCAN_RIGHT, 0x74, 0x9D},
                 HOME = {vpc::SCAN_HOME, 0x77, 0x97}, END = {vpc::SCAN_END, 0x75, 0x9F},
                 PAGE_UP = {vpc::SCAN_PAGE_UP, 0x84, 0x99}, PAGE_DOWN = {vpc::SCAN_PAGE_DOWN, 0x76, 0xA1},
                 INSERT = {vpc::SCAN_INSERT, 0x92, 0xA2}, DELETE = {vpc::SCAN_DELETE, 0x93, 0xA3};

KeyEvent editing_key(const EditingKey &key, unsigned modifiers)
{
    if (modifiers & ALT)
        return vpc::extended(key.alt);
    return vpc::cursor_key(modifiers & CTRL ? key.ctrl : key.plain);
}

// Keys ending in a letter: CSI A or SS3 A and the like.
bool letter_key(uint8_t final, unsigned modifiers, KeyEvent *key)
{
    switch (final) {
    case 'A': *key = editing_key(UP, modifiers); return true;
    case 'B': *key = editing_key(DOWN, modifiers); return true;
    case 'C': *key = editing_key(RIGHT, modifiers); return true;
    case 'D': *key = editing_key(LEFT, modifiers); return true;
    case 'H': *key = editing_key(HOME, modifiers); return true;
    case 'F': *key = editing_key(END, modifiers); return true;
    case 'P': case 'Q': case 'R': case 'S': *key = function_key(final - 'P' + 1, modifiers); return true;
    case 'M': *key = vpc::typed('\r'); return true;          // keypad Enter
    case 'Z': *key = vpc::extended(0x0F); return true;       // Shift+Tab
    default: return false;
    }
}

// Keys of the form CSI n ~.
bool tilde_key(unsigned n, unsigned modifiers, KeyEvent *key)
{
    switch (n) {
    case 1: case 7: *key = editing_key(HOME, modifiers); return true;
    case 2: *key = editing_key(INSERT, modifiers); return true;
    case 3: *key = editing_key(DELETE, modifiers); return true;
    case 4: case 8: *key = editing_key(END, modifiers); return true;
    case 5: *key = editing_key(PAGE_UP, modifiers); return true;
    case 6: *key = editing_key(PAGE_DOWN, modifiers); return true;
    }
    static const unsigned function_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 0; f < 12; ++f) {
        if (function_numbers[f] == n) {
            *key = function_key(f + 1, modifiers);
            return true;
        }
    }
    return false;
}

// The keystroke of one byte below 80h.
KeyEvent ascii_key(uint8_t c)
{
    if (c == 0x7F || c == '\b')
        return KeyEvent{0x0E, 0x08};  // Backspace
    if (c == 0)
        return KeyEvent{0x03, 0x00};  // Ctrl+@
    return vpc::typed((char)c);
}

// Alt with a key typed as ESC and the key: the key's scan code and character 0, but for the
// digit row, whose Alt forms have scan codes of their own (Alt+1 78h ... Alt+= 83h).
bool alt_key(uint8_t c, KeyEvent *key)
{
    static const char DIGIT_ROW[] = "1234567890-=";
    for (int i = 0; DIGIT_ROW[i]; ++i) {
        if (DIGIT_ROW[i] == c) {
            *key = vpc::extended((uint8_t)(0x78 + i));
            return true;
        }
    }
    uint8_t scan = ascii_key(c).scan;
    *key = vpc::extended(scan);
    return scan != 0;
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
        *key = ascii_key(first);
        *used = 1;
        return Step::Key;
    }
    return text(key, used, paused);
}

KeyDecoder::Step KeyDecoder::escape(KeyEvent *key, size_t *used, bool paused)
{
    if (bytes_.size() == 1) {
        if (!paused)
            return Step::Wait;
        *key = vpc::typed((char)ESC);
        *used = 1;
        return Step::Key;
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
            return paused ? (*key = vpc::extended(0x18), *used = 2, Step::Key) : Step::Wait;  // Alt+O
        *used = 3;
        return letter_key(bytes_[2], 0, key) ? Step::Key : Step::Skip;
    }
    if (second == ESC || second >= 0x80) {  // Escape, then whatever follows on its own
        *key = vpc::typed((char)ESC);
        *used = 1;
        return Step::Key;
    }
    *used = 2;
    return alt_key(second, key) ? Step::Key : Step::Skip;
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
        *key = function_key(f - 'A' + 1, 0);
        return Step::Key;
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
    *key = byte > 0 ? KeyEvent{0x00, (uint8_t)byte} : UNMATCHED_KEY;
    return Step::Key;
}

}  // namespace term
