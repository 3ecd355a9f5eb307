#include "terminal/key_decoder.h"

#include <string>

#include "host/unicode.h"
#include "pc/virtual/key_translation.h"
#include "terminal/key_sequences.h"

namespace term {

using vpc::KeyEvent;
using vpc::PcKey;

namespace {

const uint8_t ESC = 0x1B;

// The modifier parameter of xterm's forms (CSI 1 ; 5 A): 1 + Shift 1, Alt 2, Ctrl 4.
uint8_t modifier_parameter(const ControlSequence &sequence)
{
    return sequence.count == 2 && sequence.numbers[1] ? (uint8_t)(sequence.numbers[1] - 1) : 0;
}

// rxvt ends a CSI n ~ key in ^ with Ctrl, $ with Shift, @ with both.
uint8_t rxvt_final_modifiers(uint8_t final)
{
    return final == '^' ? vpc::HELD_CTRL : final == '$' ? vpc::HELD_SHIFT : final == '@' ? vpc::HELD_CTRL | vpc::HELD_SHIFT : 0;
}

// A key's CSI sequence in its plain form, the modifiers it carries taken out: the number
// and ~ for the editing and function keys; for xterm's modified form of a letter key,
// CSI 1 ; m X, the SS3 X that the key sends unmodified (F1 to F4, and the cursor keys as
// in application mode); any other sequence as it came, so that a bare CSI P (st's Delete)
// is no F1. Empty for a sequence with a private marker or an intermediate that no key
// sends bare.
std::string plain_form(const ControlSequence &sequence, uint8_t *modifiers)
{
    *modifiers = modifier_parameter(sequence);
    uint8_t final = sequence.final;
    if (uint8_t by_final = rxvt_final_modifiers(final)) {
        *modifiers |= by_final;
        final = '~';
    }
    if (final == '~')
        return "\x1b[" + std::to_string(sequence.numbers[0]) + "~";
    if (sequence.count >= 2)
        return std::string("\x1bO") + (char)final;
    if (!sequence.plain)
        return "";
    std::string form = "\x1b[";
    if (sequence.count == 1)
        form += std::to_string(sequence.numbers[0]);
    return form + (char)final;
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

void KeyDecoder::take_report_from(const ControlSequence &sequence)
{
    --reports_expected_;
    has_report_ = true;
    report_row_ = sequence.numbers[0] - 1;
    report_col_ = sequence.numbers[1] - 1;
}

bool KeyDecoder::find_report()
{
    if (!reports_expected_)
        return false;
    for (size_t start = 0; start + 1 < bytes_.size(); ++start) {
        if (bytes_[start] != ESC || bytes_[start + 1] != '[')
            continue;
        ControlSequence sequence = read_control_sequence(bytes_, start);
        if (sequence.is_position_report()) {
            bytes_.erase(bytes_.begin() + (long)start, bytes_.begin() + (long)(start + sequence.length));
            take_report_from(sequence);
            return true;
        }
    }
    return false;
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

bool KeyDecoder::keystroke(const vpc::KeyPress &press, KeyEvent *key) const
{
    return code_page_ ? code_page_->keystroke_of(press, key) : vpc::bios_keystroke(press, key);
}

// The key one byte below 80h stands for, with the modifiers given.
bool KeyDecoder::ascii_key(uint8_t c, uint8_t modifiers, KeyEvent *key) const
{
    using vpc::key_press;
    switch (c) {
    case 0x7F: case '\b': return keystroke(key_press(PcKey::Backspace, modifiers), key);
    case '\r': return keystroke(key_press(PcKey::Enter, modifiers), key);
    case '\n': return keystroke(newline_is_enter_ ? key_press(PcKey::Enter, modifiers) : vpc::character_press(c, modifiers), key);
    case '\t': return keystroke(key_press(PcKey::Tab, modifiers), key);
    case ESC: return keystroke(key_press(PcKey::Escape, modifiers), key);
    default: return keystroke(vpc::character_press(c, modifiers), key);
    }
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
    if (second == '[')
        return bytes_.size() >= 3 && bytes_[2] == '[' ? linux_function_key(key, used, paused)
                                                       : control_sequence(key, used, paused);
    if (second == 'O')
        return single_shift(key, used, paused);
    if (second >= 0x80)
        return alt_text(key, used, paused);
    *used = 1;
    if (second == ESC)  // Escape, then Escape or what follows on its own
        return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
    *used = 2;  // Alt with a key, typed as ESC and the key
    return ascii_key(second, vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
}

// A whole sequence in its plain form, looked up in the terminals' tables: the key of its
// row, with the row's modifiers and those the sequence carried; passed over when no key
// sends it.
KeyDecoder::Step KeyDecoder::table_key(const std::string &plain, uint8_t modifiers, KeyEvent *key) const
{
    const KeySequence *row = find_key_sequence(plain);
    return row && keystroke(vpc::key_press(row->key, row->modifiers | modifiers), key) ? Step::Key : Step::Skip;
}

KeyDecoder::Step KeyDecoder::control_sequence(KeyEvent *key, size_t *used, bool paused)
{
    ControlSequence sequence = read_control_sequence(bytes_, 0);
    if (sequence.read == ControlSequence::Read::Partial) {
        if (!paused)
            return Step::Wait;
        *used = bytes_.size();  // a sequence cut short: dropped
        return Step::Skip;
    }
    *used = sequence.length;
    if (sequence.read == ControlSequence::Read::NotOne)
        return Step::Skip;
    if (reports_expected_ && sequence.is_position_report()) {
        take_report_from(sequence);
        return Step::Skip;
    }
    uint8_t modifiers;
    std::string plain = plain_form(sequence, &modifiers);
    return table_key(plain, modifiers, key);
}

// ESC [ [ and one letter: the Linux console's F1 to F5.
KeyDecoder::Step KeyDecoder::linux_function_key(KeyEvent *key, size_t *used, bool paused)
{
    if (bytes_.size() < 4) {
        if (!paused)
            return Step::Wait;
        *used = bytes_.size();
        return Step::Skip;
    }
    *used = 4;
    return table_key(std::string(bytes_.begin(), bytes_.begin() + 4), 0, key);
}

// SS3 (ESC O) and one byte; ESC O alone, after a pause, is Alt+O.
KeyDecoder::Step KeyDecoder::single_shift(KeyEvent *key, size_t *used, bool paused)
{
    if (bytes_.size() < 3) {
        if (!paused)
            return Step::Wait;
        *used = 2;
        return ascii_key('O', vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
    }
    *used = 3;
    return table_key(std::string(bytes_.begin(), bytes_.begin() + 3), 0, key);
}

// The character of the UTF-8 sequence at bytes_[from]: Key with *c (NO_CODE_POINT for
// bytes that make none) and *size, the bytes it takes; Wait for one still coming; Skip,
// with *size, for one cut short by a pause.
KeyDecoder::Step KeyDecoder::utf8_character(size_t from, bool paused, uint32_t *c, size_t *size) const
{
    uint8_t sequence[4];
    size_t have = bytes_.size() - from < 4 ? bytes_.size() - from : 4;
    for (size_t i = 0; i < have; ++i)
        sequence[i] = bytes_[from + i];
    *size = host::decode_utf8(sequence, have, c);
    if (*size)
        return Step::Key;
    *size = have;
    return paused ? Step::Skip : Step::Wait;
}

// A character beyond ASCII: its byte in the run's code page, or a key that matches nothing.
KeyDecoder::Step KeyDecoder::text(KeyEvent *key, size_t *used, bool paused) const
{
    uint32_t c;
    Step step = utf8_character(0, paused, &c, used);
    if (step != Step::Key || c == host::NO_CODE_POINT)
        return step == Step::Wait ? Step::Wait : Step::Skip;
    return typed_key(c, 0, key) ? Step::Key : Step::Skip;
}

// ESC and a character beyond ASCII: Alt with it, for which the BIOS buffers no key unless
// the character has one of its own, as on the Windows console. Bytes that make no
// character leave the ESC alone, as Escape.
KeyDecoder::Step KeyDecoder::alt_text(KeyEvent *key, size_t *used, bool paused) const
{
    uint32_t c;
    size_t size;
    Step step = utf8_character(1, paused, &c, &size);
    if (step == Step::Wait)
        return Step::Wait;
    if (step == Step::Key && c != host::NO_CODE_POINT) {
        *used = 1 + size;
        return typed_key(c, vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
    }
    *used = 1;
    return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
}

bool KeyDecoder::typed_key(uint32_t c, uint8_t modifiers, KeyEvent *key) const
{
    return keystroke(code_page_ ? code_page_->key_of(c, modifiers) : vpc::key_press(PcKey::Unmatched), key);
}

}  // namespace term
