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

bool printable_ascii(uint8_t c)
{
    return c >= 0x20 && c < 0x7F;
}

// The modifier parameter of xterm's forms (CSI 1 ; 5 A): 1 + Shift 1, Alt 2, Ctrl 4.
uint8_t modifier_parameter(const ControlSequence &sequence)
{
    return sequence.count == 2 && sequence.numbers[1] ? (uint8_t)(sequence.numbers[1] - 1) : 0;
}

// rxvt ends a CSI n ~ key in ^ with Ctrl, $ with Shift, @ with both.
uint8_t rxvt_final_modifiers(uint8_t final)
{
    return final == '^'   ? vpc::HELD_CTRL
           : final == '$' ? vpc::HELD_SHIFT
           : final == '@' ? vpc::HELD_CTRL | vpc::HELD_SHIFT
                          : 0;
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
        return std::string("\x1bO") + (char) final;
    if (!sequence.plain)
        return "";
    std::string form = "\x1b[";
    if (sequence.count == 1)
        form += std::to_string(sequence.numbers[0]);
    return form + (char) final;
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

KeyDecoder::Result KeyDecoder::next(KeyEvent *key, Input input)
{
    input_ = input;
    while (!bytes_.empty()) {
        size_t used = 1;
        Step step = decode(key, &used);
        if (step == Step::Wait)
            return need_;
        bytes_.erase(bytes_.begin(), bytes_.begin() + (long)used);
        if (step == Step::Key)
            return Result::Key;
    }
    return Result::Nothing;
}

KeyDecoder::Step KeyDecoder::wait(Result need)
{
    need_ = need;
    return Step::Wait;
}

bool KeyDecoder::keystroke(const vpc::KeyPress &press, KeyEvent *key) const
{
    return code_page_ ? code_page_->keystroke_in_run(press, key) : vpc::bios_keystroke(press, key);
}

// The key one byte below 80h stands for, with the modifiers given.
bool KeyDecoder::ascii_key(uint8_t c, uint8_t modifiers, KeyEvent *key) const
{
    using vpc::key_press;
    switch (c) {
    case 0x7F:
    case '\b': return keystroke(key_press(PcKey::Backspace, modifiers), key);
    case '\r': return keystroke(key_press(PcKey::Enter, modifiers), key);
    case '\n':
        return keystroke(newline_is_enter_ ? key_press(PcKey::Enter, modifiers) : vpc::character_press(c, modifiers),
                         key);
    case '\t': return keystroke(key_press(PcKey::Tab, modifiers), key);
    case ESC: return keystroke(key_press(PcKey::Escape, modifiers), key);
    default: return keystroke(vpc::character_press(c, modifiers), key);
    }
}

KeyDecoder::Step KeyDecoder::decode(KeyEvent *key, size_t *used)
{
    uint8_t first = bytes_[0];
    if (first >= 0x80 || printable_ascii(first))
        return text(key, used);
    if (characters_)
        characters_->close();  // nothing typed after this key joins a character before it
    if (first == ESC)
        return escape(key, used);
    *used = 1;
    return ascii_key(first, 0, key) ? Step::Key : Step::Skip;
}

KeyDecoder::Step KeyDecoder::escape(KeyEvent *key, size_t *used)
{
    if (bytes_.size() == 1) {
        if (!paused())
            return wait(Result::NeedsSequence);
        *used = 1;
        return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
    }
    uint8_t second = bytes_[1];
    if (second == '[')
        return bytes_.size() >= 3 && bytes_[2] == '[' ? linux_function_key(key, used) : control_sequence(key, used);
    if (second == 'O')
        return single_shift(key, used);
    if (second >= 0x80)
        return alt_text(key, used);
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

KeyDecoder::Step KeyDecoder::control_sequence(KeyEvent *key, size_t *used)
{
    ControlSequence sequence = read_control_sequence(bytes_, 0);
    if (sequence.read == ControlSequence::Read::Partial) {
        if (!paused())
            return wait(Result::NeedsSequence);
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
KeyDecoder::Step KeyDecoder::linux_function_key(KeyEvent *key, size_t *used)
{
    if (bytes_.size() < 4) {
        if (!paused())
            return wait(Result::NeedsSequence);
        *used = bytes_.size();
        return Step::Skip;
    }
    *used = 4;
    return table_key(std::string(bytes_.begin(), bytes_.begin() + 4), 0, key);
}

// SS3 (ESC O) and one byte; ESC O alone, after a pause, is Alt+O.
KeyDecoder::Step KeyDecoder::single_shift(KeyEvent *key, size_t *used)
{
    if (bytes_.size() < 3) {
        if (!paused())
            return wait(Result::NeedsSequence);
        *used = 2;
        return ascii_key('O', vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
    }
    *used = 3;
    return table_key(std::string(bytes_.begin(), bytes_.begin() + 3), 0, key);
}

// The character at bytes_[from], in the terminal's character set: Key with *c
// (NO_CODE_POINT for bytes that make none) and *size, the bytes it takes; in UTF-8, Wait
// for a sequence started and not yet whole, however long its continuation bytes take: its
// lead byte promises them. In a one-byte set every byte is a character, whole.
KeyDecoder::Step KeyDecoder::encoded_character(size_t from, uint32_t *c, size_t *size)
{
    if (!character_set_.is_utf8()) {
        *c = character_set_.code_point_of(bytes_[from]);
        *size = 1;
        return Step::Key;
    }
    uint8_t sequence[4];
    size_t have = bytes_.size() - from < 4 ? bytes_.size() - from : 4;
    for (size_t i = 0; i < have; ++i)
        sequence[i] = bytes_[from + i];
    *size = host::decode_utf8(sequence, have, c);
    if (*size)
        return Step::Key;
    *size = have;
    return wait(Result::NeedsContinuation);
}

// The code point at bytes_[at], as for encoded_character, a control byte among them; Skip
// with *size 0 where no byte is waiting there.
KeyDecoder::Step KeyDecoder::code_point_at(size_t at, uint32_t *c, size_t *size)
{
    if (at == bytes_.size()) {
        *size = 0;
        return input_ == Input::Coming ? wait(Result::NeedsWaiting) : Step::Skip;
    }
    if (bytes_[at] < 0x80) {
        *c = bytes_[at];
        *size = 1;
        return Step::Key;
    }
    return encoded_character(at, c, size);
}

// The size of the key whose sequence starts at bytes_[from], decoded as on its own.
KeyDecoder::Step KeyDecoder::whole_key(size_t from, size_t *size)
{
    KeyDecoder rest = *this;
    rest.bytes_.erase(rest.bytes_.begin(), rest.bytes_.begin() + (long)from);
    rest.characters_ = nullptr;
    rest.reports_expected_ = 0;
    KeyEvent unused;
    *size = 1;
    Step step = rest.decode(&unused, size);
    if (step == Step::Wait)
        return wait(rest.need_);
    return step;
}

// The size of the character that starts at bytes_[from], as it is taken with an answer: its
// first code point, and those waiting that it cannot do without (a flag's other half, the
// emoji after a joiner), so that reading stops where the character is known to end. A
// key's sequence is one too.
KeyDecoder::Step KeyDecoder::whole_character(size_t from, size_t *size)
{
    if (bytes_[from] == ESC)
        return whole_key(from, size);
    uint32_t c;
    size_t step_size;
    Step step = code_point_at(from, &c, &step_size);
    if (step == Step::Wait)
        return step;
    *size = step_size;
    if (step != Step::Key || c == host::NO_CODE_POINT)
        return Step::Skip;
    host::CharacterBreaks breaks;
    breaks.take(c);
    while (breaks.awaits_more()) {
        step = code_point_at(from + *size, &c, &step_size);
        if (step == Step::Wait)
            return step;
        if (step != Step::Key || c == host::NO_CODE_POINT || !breaks.joins(c))
            return Step::Skip;
        breaks.take(c);
        *size += step_size;
    }
    return Step::Skip;
}

// The code points waiting after an answer that extend it, while more of it is expected;
// the first that does not starts the character that goes with the answer (as far as
// whole_character knows it to go). `*at` moves past all that is taken.
KeyDecoder::Step KeyDecoder::read_on(host::CharacterKeys &typed, size_t *at)
{
    while (typed.answers() && typed.expects_more()) {
        uint32_t c;
        size_t size;
        Step step = code_point_at(*at, &c, &size);
        if (step == Step::Wait)
            return step;
        if (step != Step::Key)
            break;  // nothing waiting, or a character cut short
        if (c == host::NO_CODE_POINT || !typed.joins(c)) {
            step = whole_character(*at, &size);
            if (step == Step::Wait)
                return step;
            *at += size;
            break;
        }
        typed.add(c);
        *at += size;
    }
    return Step::Key;
}

// A character: its code points that make one, in the run's code page, or a key that
// matches nothing. Bytes that make no character are such a key too: they still end a
// wait for any key.
KeyDecoder::Step KeyDecoder::text(KeyEvent *key, size_t *used)
{
    uint32_t c;
    Step step = encoded_character(0, &c, used);
    if (step == Step::Wait)
        return step;
    if (c == host::NO_CODE_POINT)
        return no_character(key, used);
    if (!characters_)
        return typed_key(c, 0, key) ? Step::Key : Step::Skip;
    host::CharacterKeys typed = *characters_;
    typed.type(c);
    size_t at = *used;
    if (read_on(typed, &at) == Step::Wait)
        return Step::Wait;
    *used = at;
    *characters_ = typed;
    return keystroke(characters_->key(), key) ? Step::Key : Step::Skip;
}

// Bytes that make no character: a key that matches nothing, which ends a wait for any key.
// The byte that showed a sequence broken is decoded afresh; but where the wait ends on this
// key and that byte starts a sequence of its own, its sequence is finished and goes with it,
// so that no stray continuation byte reaches the next reader.
KeyDecoder::Step KeyDecoder::no_character(KeyEvent *key, size_t *used)
{
    if (characters_) {
        characters_->close();
        if (characters_->any_key() && *used < bytes_.size() && bytes_[*used] >= 0xC0 && bytes_[*used] < 0xF8) {
            uint32_t next;
            size_t size;
            if (encoded_character(*used, &next, &size) == Step::Wait)
                return Step::Wait;
            *used += size;
        }
    }
    return unmatched_key(key) ? Step::Key : Step::Skip;
}

// ESC and a character beyond ASCII: Alt with it, for which the BIOS buffers no key unless
// the character has one of its own, as on the Windows console. The whole character goes
// with it. Bytes that make no character leave the ESC alone, as Escape.
KeyDecoder::Step KeyDecoder::alt_text(KeyEvent *key, size_t *used)
{
    uint32_t c;
    size_t size;
    Step step = encoded_character(1, &c, &size);
    if (step == Step::Wait)
        return Step::Wait;
    if (step == Step::Key && c != host::NO_CODE_POINT) {
        if (characters_ && whole_character(1, &size) == Step::Wait)
            return Step::Wait;
        *used = 1 + size;
        return typed_key(c, vpc::HELD_ALT, key) ? Step::Key : Step::Skip;
    }
    *used = 1;
    return ascii_key(ESC, 0, key) ? Step::Key : Step::Skip;
}

bool KeyDecoder::typed_key(uint32_t c, uint8_t modifiers, KeyEvent *key) const
{
    if (c < 0x80)
        return ascii_key((uint8_t)c, modifiers, key);
    return keystroke(code_page_ ? code_page_->key_of(c, modifiers) : vpc::key_press(PcKey::Unmatched), key);
}

bool KeyDecoder::unmatched_key(KeyEvent *key) const
{
    return keystroke(vpc::key_press(PcKey::Unmatched), key);
}

}  // namespace term
