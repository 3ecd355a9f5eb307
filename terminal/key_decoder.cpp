#include "terminal/key_decoder.h"

#include "terminal/cp437.h"
#include "pc/virtual/key_events.h"

namespace term {

using vpc::KeyEvent;

namespace {

const uint8_t ESC = 0x1B;

KeyEvent function_key(int n)  // F1 to F12
{
    return vpc::extended((uint8_t)(n <= 10 ? 0x3B + n - 1 : vpc::SCAN_F11 + n - 11));
}

// Keys ending in a letter: CSI A or SS3 A and the like.
bool letter_key(uint8_t final, KeyEvent *key)
{
    switch (final) {
    case 'A': *key = vpc::cursor_key(vpc::SCAN_UP); return true;
    case 'B': *key = vpc::cursor_key(vpc::SCAN_DOWN); return true;
    case 'C': *key = vpc::cursor_key(vpc::SCAN_RIGHT); return true;
    case 'D': *key = vpc::cursor_key(vpc::SCAN_LEFT); return true;
    case 'H': *key = vpc::cursor_key(vpc::SCAN_HOME); return true;
    case 'F': *key = vpc::cursor_key(vpc::SCAN_END); return true;
    case 'P': case 'Q': case 'R': case 'S': *key = function_key(final - 'P' + 1); return true;
    case 'M': *key = vpc::typed('\r'); return true;          // keypad Enter
    case 'Z': *key = vpc::extended(0x0F); return true;       // Shift+Tab
    default: return false;
    }
}

// Keys of the form CSI n ~.
bool tilde_key(int n, KeyEvent *key)
{
    switch (n) {
    case 1: case 7: *key = vpc::cursor_key(vpc::SCAN_HOME); return true;
    case 2: *key = vpc::cursor_key(vpc::SCAN_INSERT); return true;
    case 3: *key = vpc::cursor_key(vpc::SCAN_DELETE); return true;
    case 4: case 8: *key = vpc::cursor_key(vpc::SCAN_END); return true;
    case 5: *key = vpc::cursor_key(vpc::SCAN_PAGE_UP); return true;
    case 6: *key = vpc::cursor_key(vpc::SCAN_PAGE_DOWN); return true;
    }
    static const int function_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 0; f < 12; ++f) {
        if (function_numbers[f] == n) {
            *key = function_key(f + 1);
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

}  // namespace

void KeyDecoder::feed(const uint8_t *bytes, size_t count)
{
    bytes_.insert(bytes_.end(), bytes, bytes + count);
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

KeyDecoder::Step KeyDecoder::decode(KeyEvent *key, size_t *used, bool paused) const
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

KeyDecoder::Step KeyDecoder::escape(KeyEvent *key, size_t *used, bool paused) const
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
        return letter_key(bytes_[2], key) ? Step::Key : Step::Skip;
    }
    if (second == ESC || second >= 0x80) {  // Escape, then whatever follows on its own
        *key = vpc::typed((char)ESC);
        *used = 1;
        return Step::Key;
    }
    // Alt with a key: the key's scan code and character 0.
    uint8_t scan = ascii_key(second).scan;
    *used = 2;
    if (!scan)
        return Step::Skip;
    *key = vpc::extended(scan);
    return Step::Key;
}

// CSI: ESC [, parameters 30h-3Fh, intermediates 20h-2Fh, a final byte 40h-7Eh.
KeyDecoder::Step KeyDecoder::control_sequence(KeyEvent *key, size_t *used) const
{
    if (bytes_.size() >= 3 && bytes_[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A
        if (bytes_.size() < 4)
            return Step::Wait;
        *used = 4;
        uint8_t f = bytes_[3];
        if (f < 'A' || f > 'E')
            return Step::Skip;
        *key = function_key(f - 'A' + 1);
        return Step::Key;
    }
    int first_number = 0;
    bool in_first = true;
    for (size_t i = 2; i < bytes_.size(); ++i) {
        uint8_t b = bytes_[i];
        if (b >= 0x40 && b <= 0x7E) {
            *used = i + 1;
            bool known = b == '~' ? tilde_key(first_number, key) : letter_key(b, key);
            return known ? Step::Key : Step::Skip;
        }
        if (b < 0x20 || b > 0x3F) {  // not a sequence after all
            *used = i;
            return Step::Skip;
        }
        if (b == ';')
            in_first = false;
        else if (in_first && b >= '0' && b <= '9' && first_number < 1000)
            first_number = first_number * 10 + (b - '0');
        if (i > 32) {  // longer than any key sends
            *used = i + 1;
            return Step::Skip;
        }
    }
    return Step::Wait;
}

// A character beyond ASCII, in UTF-8: the code page 437 byte for it, or nothing.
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
    int byte = c == 0xFFFFFFFF ? -1 : unicode_to_cp437(c);
    if (byte <= 0)
        return Step::Skip;
    *key = KeyEvent{0x00, (uint8_t)byte};
    return Step::Key;
}

}  // namespace term
